#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::platform {
class Button;
}
namespace hw::farm {
class PlotsRegistry;
}

namespace hw::debug {

// The farm's twin of the developer panel: the panel's farm actions are its CheatsController's (money,
// tickets, trophy score, parameters, wipe, monitor); this adds the log of every plot's data.
class FarmCheatsController final : public platform::Component {
  public:
    using Inject = platform::Deps<farm::PlotsRegistry>;
    void Construct(std::shared_ptr<farm::PlotsRegistry> plotsRegistry);

    platform::Button* debugAllPlotsData = nullptr;  // authored

    // One log line for each plot, in the registry's order.
    void DebugAllPlotsData() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<farm::PlotsRegistry> plotsRegistry_;
    platform::CompositeDisposable disposables_;
};

}  // namespace hw::debug

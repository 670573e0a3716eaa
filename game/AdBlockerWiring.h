#pragma once

#include <memory>

#include "platform/runtime/Disposable.h"
#include "platform/runtime/EntryPoints.h"
#include "platform/runtime/Inject.h"

namespace hw::progression {
class TrophyRoadController;
}
namespace hw::services {
class AdBlockerController;
}

namespace hw::game {

// Tells the no-ads state what its offer waits for: the shop feature of the trophy road and the house the
// player is in. Started after the global start-up, once both are known.
class AdBlockerWiring final : public platform::IInitializable, public platform::IDisposable {
  public:
    using Inject = platform::Deps<services::AdBlockerController, progression::TrophyRoadController>;

    AdBlockerWiring(std::shared_ptr<services::AdBlockerController> adBlocker,
                    std::shared_ptr<progression::TrophyRoadController> trophyRoad);

    void Initialize() override;
    void Dispose() override;

  private:
    std::shared_ptr<services::AdBlockerController> adBlocker_;
    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    platform::CompositeDisposable subscriptions_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::game

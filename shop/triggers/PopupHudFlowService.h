#pragma once

#include <memory>

#include "life/hudflow/IHudFlowService.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::shop {

class PopupTriggerManager;

// Serves the queued offer popups, one per turn of the HUD flow: ready while the queue holds a request;
// a turn lets the request's scenario open its popup and ends at once (the open popup keeps the HUD busy
// until it closes, so the next request waits for that).
class PopupHudFlowService final : public life::IHudFlowService {
  public:
    using Inject = platform::Deps<PopupTriggerManager>;
    explicit PopupHudFlowService(std::shared_ptr<PopupTriggerManager> manager);

    life::HudFlowPriority Priority() const override { return life::HudFlowPriority::Popups; }
    platform::ReadOnlyReactiveProperty<bool> IsReady() const override { return isReady_.AsReadOnly(); }
    void Run(std::function<void()> onComplete) override;
    void Initialize() override;

  private:
    std::shared_ptr<PopupTriggerManager> manager_;
    platform::ReactiveProperty<bool> isReady_{false};
    platform::CompositeDisposable subscriptions_;
};

}  // namespace hw::shop

#pragma once

#include <memory>
#include <vector>

#include "life/hudflow/IHudFlowService.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Observable.h"
#include "platform/runtime/ReactiveProperty.h"

namespace hw::events {
class GraphsActionSystemController;
}
namespace hw::services {
class RewardVideoController;
}
namespace hw::ui {
class PopupManager;
}
namespace hw::people {
class ResetGameplayController;
}

namespace hw::life {

// Lets one HUD flow service at a time take the house screen: the ready one of highest priority (the
// earlier registered among equals), started only while the HUD is free and no house change is under way.
// A running service gives way only to a strictly more urgent one, and only when it can pause.
class HudFlowRunner final : public platform::IDisposable {
  public:
    using Services = std::vector<std::shared_ptr<IHudFlowService>>;
    using Inject =
        platform::Deps<Services, events::GraphsActionSystemController, services::RewardVideoController,
                       ui::PopupManager, people::ResetGameplayController>;

    HudFlowRunner(Services services, std::shared_ptr<events::GraphsActionSystemController> graphs,
                  std::shared_ptr<services::RewardVideoController> rewardVideo,
                  std::shared_ptr<ui::PopupManager> popupManager,
                  std::shared_ptr<people::ResetGameplayController> resetGameplay);
    ~HudFlowRunner() override;
    HudFlowRunner(const HudFlowRunner&) = delete;
    HudFlowRunner& operator=(const HudFlowRunner&) = delete;

    // Once per visit, when the HUD is first shown.
    void Activate();
    // A running service is neither told nor paused.
    void Dispose() override;

    // No scripted event, rewarded video or popup on screen.
    platform::ReadOnlyReactiveProperty<bool> IsHudFree() const { return isHudFree_; }
    IHudFlowService* Current() const { return current_; }

  private:
    void TrySelect();
    void RunService(IHudFlowService* service);

    Services services_;
    std::shared_ptr<people::ResetGameplayController> resetGameplay_;
    platform::ReadOnlyReactiveProperty<bool> isHudFree_;
    IHudFlowService* current_ = nullptr;
    bool pausing_ = false;
    bool selectAfterPause_ = false;
    platform::CompositeDisposable subscriptions_;
    // Completion callbacks may outlive the runner; they check this first.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::life

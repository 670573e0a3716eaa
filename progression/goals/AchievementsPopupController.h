#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/EngineEvent.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "progression/goals/GoalClaimData.h"

namespace hw::core {
class MoneyController;
}
namespace hw::ui {
class PopupManager;
}

namespace hw::progression {

class GoalView;
class GoalsController;
class GoalsPopup;

// The achievements tab: one row per achievement, the ready ones on top and the finished ones at the
// bottom; a claim pays the level's money ("goal_collect").
class AchievementsPopupController {
  public:
    using Inject = platform::Deps<GoalsController, core::MoneyController, ui::PopupManager>;
    AchievementsPopupController(std::shared_ptr<GoalsController> goals,
                                std::shared_ptr<core::MoneyController> money,
                                std::shared_ptr<ui::PopupManager> popups);
    ~AchievementsPopupController();
    AchievementsPopupController(const AchievementsPopupController&) = delete;
    AchievementsPopupController& operator=(const AchievementsPopupController&) = delete;

    // The rows are made on the first show.
    void Show(bool immediately, std::function<void()> callback = nullptr);
    void Hide(bool immediately);
    void Dispose();

  private:
    void CreateViews();
    void Order();
    void OnRefresh(const GoalClaimData& record);
    void Claim(int goalId);
    int RewardOf(const GoalClaimData& record) const;

    std::shared_ptr<GoalsController> goals_;
    std::shared_ptr<core::MoneyController> money_;
    // The popup is persistent.
    platform::WeakRef<GoalsPopup> popup_;
    std::vector<platform::WeakRef<GoalView>> createdViews_;
    bool created_ = false;
    platform::EngineEvent<const GoalClaimData&>::Id refreshListener_ = 0;
    platform::CompositeDisposable buttons_;
    // A claim that runs after its tap's feedback finds the controller gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::progression

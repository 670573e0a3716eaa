#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/engine/EngineEvent.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "progression/goals/GoalClaimData.h"

namespace hw::core {
class MoneyController;
}
namespace hw::platform {
class Transform;
}
namespace hw::ui {
class PopupManager;
}

namespace hw::progression {

class DailyGoalView;
class EventButtonHint;
class DailyGoalsController;
class GoalsPopup;
class IInteractiveGoalAreas;

// The daily-goals tab: a row per goal of the day not claimed yet, the ready ones on top, and the time left
// until the next day's goals. A claim pays the goal's money ("daily_goal") and takes its row away.
class DailyGoalsPopupController {
  public:
    using Inject =
        platform::Deps<DailyGoalsController, core::MoneyController, ui::PopupManager, IInteractiveGoalAreas>;
    DailyGoalsPopupController(std::shared_ptr<DailyGoalsController> daily,
                              std::shared_ptr<core::MoneyController> money,
                              std::shared_ptr<ui::PopupManager> popups,
                              std::shared_ptr<IInteractiveGoalAreas> areas);
    ~DailyGoalsPopupController();
    DailyGoalsPopupController(const DailyGoalsPopupController&) = delete;
    DailyGoalsPopupController& operator=(const DailyGoalsPopupController&) = delete;

    void Initialize();
    // Where the HUD's event button stands, for the guide of event goals; without it they have no guide.
    void SetEventButtonPoint(std::function<platform::Transform*()> point);
    void Show(bool immediately, std::function<void()> callback = nullptr);
    void Hide(bool immediately, std::function<void()> callback = nullptr);
    void Dispose();

  private:
    void Build();
    void Order();
    void DestroyRows();
    void OnRefreshProgress(const GoalClaimData& record);
    void Claim(int goalId);
    void Guide(int goalId);
    void InitializeRow(DailyGoalView& row, const GoalClaimData& record);
    void RefreshCountdown();

    std::shared_ptr<DailyGoalsController> daily_;
    std::shared_ptr<core::MoneyController> money_;
    std::shared_ptr<IInteractiveGoalAreas> areas_;
    std::shared_ptr<ui::PopupManager> popups_;
    std::unique_ptr<EventButtonHint> hint_;
    // The popup is persistent.
    platform::WeakRef<GoalsPopup> popup_;
    std::map<int, platform::WeakRef<DailyGoalView>> idsToViews_;
    bool built_ = false;
    platform::EngineEvent<>::Id goalsListener_ = 0;
    platform::EngineEvent<const GoalClaimData&>::Id progressListener_ = 0;
    platform::CompositeDisposable countdown_;
    platform::CompositeDisposable focus_;
    platform::CompositeDisposable rowButtons_;
    // Taps and hides that finish later find the controller gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::progression

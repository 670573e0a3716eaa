#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "progression/goals/GoalsChangeWatch.h"

namespace hw::ui {
class PopupManager;
}

namespace hw::progression {

class AchievementsPopupController;
class DailyGoalsController;
class DailyGoalsPopupController;
class GoalsController;
class GoalsPopup;
class TrophyRoadController;

enum class GoalsTab : std::int32_t { None = 0, Achievements = 1, Daily = 2 };

// The goals popup: a tab for each opened feature (the tab buttons only when both are open), each button
// with the count of its goals ready to claim. It reopens on the tab last shown in this run.
class GoalsPopupController {
  public:
    using Inject =
        platform::Deps<ui::PopupManager, DailyGoalsController, GoalsController, TrophyRoadController,
                       AchievementsPopupController, DailyGoalsPopupController>;
    GoalsPopupController(std::shared_ptr<ui::PopupManager> popups,
                         std::shared_ptr<DailyGoalsController> daily, std::shared_ptr<GoalsController> goals,
                         std::shared_ptr<TrophyRoadController> trophyRoad,
                         std::shared_ptr<AchievementsPopupController> achievementsList,
                         std::shared_ptr<DailyGoalsPopupController> dailyList);
    ~GoalsPopupController();
    GoalsPopupController(const GoalsPopupController&) = delete;
    GoalsPopupController& operator=(const GoalsPopupController&) = delete;

    GoalsPopup* Popup() const { return popup_.Get(); }
    GoalsTab CurrentTab() const { return currentTab_; }

    void Initialize();
    // The HUD goals button.
    void Show();
    // Tutorials: to that tab, when its feature is open.
    void SetupDailyGoalsView();
    void SetupAchievementsGoalsView();
    void Hide();
    void Dispose();

  private:
    void SetupView(GoalsTab tab);
    void Highlight(bool daily);
    void RefreshNotifications(bool daily);
    bool IsUnlocked(bool daily) const;

    std::shared_ptr<ui::PopupManager> popups_;
    std::shared_ptr<DailyGoalsController> daily_;
    std::shared_ptr<GoalsController> goals_;
    std::shared_ptr<TrophyRoadController> trophyRoad_;
    std::shared_ptr<AchievementsPopupController> achievementsList_;
    std::shared_ptr<DailyGoalsPopupController> dailyList_;
    // The popup is persistent.
    platform::WeakRef<GoalsPopup> popup_;
    GoalsTab currentTab_ = GoalsTab::None;
    platform::CompositeDisposable buttons_;
    GoalsChangeWatch changes_;
    // A tap whose feedback ends later finds the controller gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::progression

#pragma once

#include <functional>

#include "ui/popups/BasePopup.h"

namespace hw::platform {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace hw::platform
namespace hw::ui {
class NotificationCounter;
}

namespace hw::progression {

class AchievementsPopupView;
class DailyGoalView;
class DailyGoalsPopupView;
class GoalView;

// The one window of achievements and daily goals: a tab for each, with a badge counting the goals ready to
// claim on each tab button.
class GoalsPopup : public ui::BasePopup {
  public:
    // Authored.
    platform::Button* closeButton = nullptr;
    platform::Button* achievementsButton = nullptr;
    ui::NotificationCounter* achievementsNotification = nullptr;
    platform::GameObject* achievementsIcon = nullptr;
    platform::Button* dailyGoalsButton = nullptr;
    ui::NotificationCounter* dailyGoalsNotification = nullptr;
    platform::GameObject* dailyGoalsIcon = nullptr;
    platform::ScrollRect* scrollRect = nullptr;
    AchievementsPopupView* achievementsPopupView = nullptr;
    DailyGoalsPopupView* dailyGoalsPopupView = nullptr;
    // The row templates: each makes one row under the given root.
    std::function<GoalView*(platform::RectTransform& root)> GoalViewTemplate;
    std::function<DailyGoalView*(platform::RectTransform& root)> DailyGoalViewTemplate;
};

}  // namespace hw::progression

/*
 * Drives the tabs, badges and opening of the goals popup. Initialize connects the buttons and the
 * change watch; Show picks a tab if none was chosen yet and opens the popup; SetupView swaps the
 * two list controllers and points the shared scroll rect at the new list. currentTab_ links these
 * calls and outlives Hide, so a reopened popup keeps its tab. The popup is held weakly, so methods
 * that use it fetch it anew and return when it is gone.
 */
#include "progression/goals/GoalsPopupController.h"

#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "progression/GoalsController.h"
#include "progression/TrophyRoadController.h"
#include "progression/goals/AchievementsPopupController.h"
#include "progression/goals/AchievementsPopupView.h"
#include "progression/goals/ClickFeedback.h"
#include "progression/goals/DailyGoalsController.h"
#include "progression/goals/DailyGoalsPopupController.h"
#include "progression/goals/DailyGoalsPopupView.h"
#include "progression/goals/GoalsPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/ListenClick.h"
#include "ui/views/NotificationCounter.h"

namespace hw::progression {

using F = core::TrophyRoadUnlockFeatureType;

namespace {

// The active tab's button stands out.
constexpr float kActiveTabScale = 1.4f;

}  // namespace

GoalsPopupController::GoalsPopupController(std::shared_ptr<ui::PopupManager> popups,
                                           std::shared_ptr<DailyGoalsController> daily,
                                           std::shared_ptr<GoalsController> goals,
                                           std::shared_ptr<TrophyRoadController> trophyRoad,
                                           std::shared_ptr<AchievementsPopupController> achievementsList,
                                           std::shared_ptr<DailyGoalsPopupController> dailyList)
    : popups_(std::move(popups)),
      daily_(std::move(daily)),
      goals_(std::move(goals)),
      trophyRoad_(std::move(trophyRoad)),
      achievementsList_(std::move(achievementsList)),
      dailyList_(std::move(dailyList)) {
    // Looked up only once, so the popup has to be built before this controller.
    popup_ = platform::WeakRef<GoalsPopup>(popups_ ? popups_->GetPopup<GoalsPopup>() : nullptr);
}

GoalsPopupController::~GoalsPopupController() {
    // Expires the flag before anything else: Dispose drops the click listeners, but a feedback
    // already running would still call an action on the destroyed controller.
    alive_.reset();
    Dispose();
}

// Without a trophy road both features count as locked.
bool GoalsPopupController::IsUnlocked(bool daily) const {
    return trophyRoad_ && trophyRoad_->IsFeatureUnlocked(daily ? F::DailyGoals : F::Achievements);
}

void GoalsPopupController::Initialize() {
    GoalsPopup* popup = popup_.Get();
    if (!popup) return;
    // Each tap acts once its feedback ends.
    auto tap = [this](std::function<void()> action) {
        // Captures the flag weakly, since a shared copy in the listener would keep it alive and
        // the check would never fail.
        return [action = std::move(action), alive = std::weak_ptr<bool>(alive_)] {
            RunAfterClickFeedback(nullptr, [action, alive] {
                if (!alive.expired()) action();
            });
        };
    };
    buttons_.Add(ui::ListenClick(popup->closeButton, tap([this] { Hide(); })));
    buttons_.Add(
        ui::ListenClick(popup->achievementsButton, tap([this] { SetupView(GoalsTab::Achievements); })));
    buttons_.Add(ui::ListenClick(popup->dailyGoalsButton, tap([this] { SetupView(GoalsTab::Daily); })));
    // The badges follow the goals whether the popup is open or not.
    changes_.Start(goals_, daily_, [this](bool daily) { RefreshNotifications(daily); });
}

void GoalsPopupController::Show() {
    GoalsPopup* popup = popup_.Get();
    if (!popup || !popups_) return;
    if (popup->closeButton) popup->closeButton->SetInteractable(true);
    // Asked at every opening, as a feature may have been unlocked since the last one. The recount
    // below catches up on changes that RefreshNotifications skipped while the daily goals were
    // locked.
    const bool both = IsUnlocked(true) && IsUnlocked(false);
    if (popup->achievementsButton) popup->achievementsButton->gameObject().SetActive(both);
    if (popup->dailyGoalsButton) popup->dailyGoalsButton->gameObject().SetActive(both);
    if (both) {
        RefreshNotifications(true);
        RefreshNotifications(false);
    }
    // Daily goals win when both features are open. With neither open the tab stays None.
    if (currentTab_ == GoalsTab::None) {
        if (IsUnlocked(true)) {
            SetupView(GoalsTab::Daily);
        } else if (IsUnlocked(false)) {
            SetupView(GoalsTab::Achievements);
        }
    }
    popups_->ShowPopup(popup);
    // {0, 1} is the top left corner, so a kept tab also reopens at its first row.
    if (popup->scrollRect) popup->scrollRect->SetNormalizedPosition({0, 1});
}

void GoalsPopupController::SetupView(GoalsTab tab) {
    GoalsPopup* popup = popup_.Get();
    if (!popup || tab == currentTab_) return;
    // currentTab_ still names the old tab here, and is replaced only at the end.
    if (currentTab_ == GoalsTab::Achievements && achievementsList_) achievementsList_->Hide(true);
    if (currentTab_ == GoalsTab::Daily && dailyList_) dailyList_->Hide(true);
    const bool daily = tab == GoalsTab::Daily;
    Highlight(daily);
    if (daily) {
        if (dailyList_) dailyList_->Show(true);
        // One scroll rect serves both lists; without this, dragging would move the hidden one.
        if (popup->scrollRect && popup->dailyGoalsPopupView)
            popup->scrollRect->SetContent(popup->dailyGoalsPopupView->GoalsRoot);
    } else {
        if (achievementsList_) achievementsList_->Show(true);
        if (popup->scrollRect && popup->achievementsPopupView)
            popup->scrollRect->SetContent(popup->achievementsPopupView->GoalsRoot);
    }
    currentTab_ = tab;
}

void GoalsPopupController::Highlight(bool daily) {
    GoalsPopup* popup = popup_.Get();
    if (!popup) return;
    auto mark = [](platform::Button* button, platform::GameObject* icon, bool active) {
        if (icon) icon->SetActive(active);
        if (!button) return;
        // The active tab cannot be tapped again. On Daily, its button is locked at scale 1.4 while
        // the achievements button is tappable at 1.
        button->SetInteractable(!active);
        const float scale = active ? kActiveTabScale : 1.0f;
        button->transform().SetLocalScale({scale, scale, 1});
    };
    mark(popup->dailyGoalsButton, popup->dailyGoalsIcon, daily);
    mark(popup->achievementsButton, popup->achievementsIcon, !daily);
}

void GoalsPopupController::RefreshNotifications(bool daily) {
    GoalsPopup* popup = popup_.Get();
    // The daily goals' unlock gates both badges; the tab buttons that carry them are shown only
    // when both features are open.
    if (!popup || !IsUnlocked(true)) return;
    if (daily) {
        if (popup->dailyGoalsNotification && daily_)
            popup->dailyGoalsNotification->SetNotificationCount(daily_->ReadyToClaimCount());
    } else if (popup->achievementsNotification && goals_) {
        popup->achievementsNotification->SetNotificationCount(goals_->ReadyToClaimCount());
    }
}

// May run before the popup opens: Show then finds a tab already chosen and keeps it.
void GoalsPopupController::SetupDailyGoalsView() {
    if (IsUnlocked(true)) SetupView(GoalsTab::Daily);
}

void GoalsPopupController::SetupAchievementsGoalsView() {
    if (IsUnlocked(false)) SetupView(GoalsTab::Achievements);
}

void GoalsPopupController::Hide() {
    GoalsPopup* popup = popup_.Get();
    if (!popup) return;
    // Blocks further taps while the popup closes; Show enables the button again.
    if (popup->closeButton) popup->closeButton->SetInteractable(false);
    popup->Hide();
}

void GoalsPopupController::Dispose() {
    buttons_.Clear();
    changes_.Stop();
}

}  // namespace hw::progression

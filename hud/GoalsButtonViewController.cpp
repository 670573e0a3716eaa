/*
 * Runs the goals button on the HUD: reveals it once achievements or daily goals are unlocked,
 * keeps its badge count current and opens the goals popup on a tap. Initialize either calls
 * Activate at once or hides the button and waits for an unlock. Activate attaches the click and
 * change listeners, and Dispose removes them. Callbacks that can outlive the controller hold a
 * weak copy of alive_ and check it before touching any member.
 */
#include "hud/GoalsButtonViewController.h"

#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "hud/GoalsButtonView.h"
#include "hud/MoneyView.h"
#include "platform/ui/Button.h"
#include "progression/GoalsController.h"
#include "progression/TrophyRoadController.h"
#include "progression/goals/ClickFeedback.h"
#include "progression/goals/DailyGoalsController.h"
#include "progression/goals/GoalsPopup.h"
#include "progression/goals/GoalsPopupController.h"
#include "ui/camera/CameraController.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/ListenClick.h"

namespace hw::hud {

using F = core::TrophyRoadUnlockFeatureType;

GoalsButtonViewController::GoalsButtonViewController(
    std::shared_ptr<ui::ScreenManager> screens, std::shared_ptr<progression::GoalsController> goals,
    std::shared_ptr<progression::DailyGoalsController> daily,
    std::shared_ptr<progression::TrophyRoadController> trophyRoad,
    std::shared_ptr<progression::GoalsPopupController> goalsPopup)
    : screens_(std::move(screens)),
      goals_(std::move(goals)),
      daily_(std::move(daily)),
      trophyRoad_(std::move(trophyRoad)),
      goalsPopup_(std::move(goalsPopup)) {
    // Reads the members, since the parameters have been moved from. The view is looked up just
    // once, here, so the game screen must already be in the manager; otherwise view_ stays empty
    // and Initialize returns without doing anything.
    ui::GameScreen* screen = screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr;
    view_ = platform::WeakRef<GoalsButtonView>(screen ? screen->GetView<GoalsButtonView>() : nullptr);
}

GoalsButtonViewController::~GoalsButtonViewController() {
    // Reset first, so that unlock and popup callbacks still registered elsewhere find the weak
    // pointer expired.
    alive_.reset();
    Dispose();
}

void GoalsButtonViewController::Initialize() {
    GoalsButtonView* view = view_.Get();
    ui::GameScreen* screen = screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr;
    if (!view || !screen || !trophyRoad_) return;
    if (trophyRoad_->IsFeatureUnlocked(F::Achievements) || trophyRoad_->IsFeatureUnlocked(F::DailyGoals)) {
        Activate();
        return;
    }
    screen->AddIgnoreView<GoalsButtonView>();
    view->Hide(true);
    // Whichever opens first shows the button.
    std::weak_ptr<bool> alive = alive_;
    // Both waits may fire. The active_ check in Activate turns the second into a no-op, so
    // listeners are not attached twice.
    for (F feature : {F::Achievements, F::DailyGoals})
        trophyRoad_->WaitFeatureUnlock(feature, [this, alive] {
            if (!alive.expired()) Activate();
        });
}

void GoalsButtonViewController::Activate() {
    GoalsButtonView* view = view_.Get();
    ui::GameScreen* screen = screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr;
    if (active_ || !view || !screen) return;
    active_ = true;
    screen->RemoveIgnoreView<GoalsButtonView>();
    // While the HUD is hidden the button must not appear alone, so it is only taken off the ignore
    // list.
    if (screen->AreViewsActive()) view->Show();
    buttons_.Add(ui::ListenClick(view->Button, [this] { OnPressed(); }));
    changes_.Start(goals_, daily_, [this](bool) { RefreshBadge(); });
    RefreshBadge();
}

void GoalsButtonViewController::RefreshBadge() {
    GoalsButtonView* view = view_.Get();
    if (!view || !trophyRoad_) return;
    int count = 0;
    // A feature counts only when unlocked: with 2 achievements ready and 3 daily goals still
    // locked, the badge gets 2.
    if (goals_ && trophyRoad_->IsFeatureUnlocked(F::Achievements)) count += goals_->ReadyToClaimCount();
    if (daily_ && daily_->HasGoals() && trophyRoad_->IsFeatureUnlocked(F::DailyGoals))
        count += daily_->ReadyToClaimCount();
    view->SetNotificationActivity(count);
}

void GoalsButtonViewController::OnPressed() {
    GoalsButtonView* view = view_.Get();
    progression::GoalsPopup* popup = goalsPopup_ ? goalsPopup_->Popup() : nullptr;
    ui::GameScreen* screen = screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr;
    // Leaves before the HUD is hidden, because without a popup no close event would bring it back.
    if (!popup || !screen) return;
    if (view && view->Button) progression::RunAfterClickFeedback(view->Button, nullptr);
    // The balance stays in sight: goal rewards land on it.
    screen->HideViews({ui::ViewTypeOf<MoneyView>()});
    goalsPopup_->Show();
    ui::CameraController::SetFreeCameraActive(false);
    // However the popup closes, the HUD comes back once.
    auto closeId = std::make_shared<ui::BaseView::EventId>();
    platform::WeakRef<progression::GoalsPopup> popupRef(popup);
    std::weak_ptr<bool> alive = alive_;
    *closeId = popup->SubscribeOnClose([this, closeId, popupRef, alive] {
        // Unsubscribes before the alive check, so this happens even when the controller is gone.
        if (progression::GoalsPopup* closed = popupRef.Get()) closed->UnsubscribeOnClose(*closeId);
        if (alive.expired()) return;
        ui::CameraController::SetFreeCameraActive(true);
        if (ui::GameScreen* shown = screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr)
            shown->ShowViews();
    });
}

void GoalsButtonViewController::Dispose() {
    buttons_.Clear();
    changes_.Stop();
}

}  // namespace hw::hud

/*
 * Runs the login calendar from two saved values, the day number and the date of the last claim.
 * Initialize waits for the feature unlock, OnUnlocked wires the button, and SetupVisual then
 * either starts a one-second countdown or marks the day as claimable. Open shows the popup and
 * binds its claim button, and Claim grants the reward, saves the progress and runs SetupVisual
 * again. Each group of subscriptions has its own disposable, so one group can be renewed without
 * touching the others.
 */
#include "progression/daily_login/DailyLoginController.h"

#include <optional>

#include "core/economy/MoneyController.h"
#include "core/feedback/UIButtonManager.h"
#include "core/house/IRentVisit.h"
#include "core/hud/IHudVisibility.h"
#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "progression/TrophyRoadController.h"
#include "progression/daily_login/DailyLoginButtonView.h"
#include "progression/daily_login/DailyLoginPopup.h"
#include "progression/daily_login/DailyLoginRewardsContainer.h"
#include "progression/daily_login/IDailyLoginHousehold.h"
#include "progression/goals/MoneyGoalsTracker.h"
#include "services/notifications/NotificationManager.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FreeCameraHandler.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/ListenClick.h"

namespace hw::progression {

namespace {

using platform::DateTime;
using platform::Preferences;
using platform::TimeSpan;

// Null when there is no camera controller, so callers check the result before use.
ui::FreeCameraHandler* FreeCamera() {
    ui::CameraController* camera = ui::CameraController::Instance();
    return camera ? camera->FreeCameraHandler() : nullptr;
}

DateTime LocalNow() {
    return platform::DeviceClock::Current().LocalNow();
}

// The last claim as stored; absent or unreadable reads as the earliest date, so a day is due at once.
DateTime LastClaim() {
    const std::string text = Preferences::Current().GetString(DailyLoginController::kDateKey);
    if (text.empty()) return DateTime::MinValue();
    if (std::optional<DateTime> parsed = DateTime::ParseIso(text, true)) return *parsed;
    platform::Log::Warning("Failed to parse date: " + text);
    // The earliest date plus a day is still far in the past, which makes the remaining time
    // negative and the reward claimable.
    return DateTime::MinValue();
}

platform::Vector3 ButtonPosition(const DailyLoginPopup* popup) {
    // Without a popup or claim button the reward effects start from the zero vector.
    return popup && popup->ClaimButton ? popup->ClaimButton->transform().position() : platform::Vector3{};
}

}  // namespace

DailyLoginController::DailyLoginController(std::shared_ptr<DailyLoginRewardsContainer> rewards,
                                           std::shared_ptr<IDailyLoginHousehold> household,
                                           std::shared_ptr<TrophyRoadController> trophyRoad,
                                           std::shared_ptr<ui::ScreenManager> screens,
                                           std::shared_ptr<ui::PopupManager> popups,
                                           std::shared_ptr<core::MoneyController> money)
    : rewards_(std::move(rewards)),
      household_(std::move(household)),
      trophyRoad_(std::move(trophyRoad)),
      screens_(std::move(screens)),
      popups_(std::move(popups)),
      money_(std::move(money)) {}

DailyLoginController::~DailyLoginController() {
    // Expiring the token before the subscriptions are cleared makes a callback that still arrives
    // return without touching this object.
    alive_.reset();
    Dispose();
}

std::int32_t DailyLoginController::DayNumber() const {
    // The number is both the count of days claimed and the zero-based index of the next one, so a
    // new player starts at 0.
    return Preferences::Current().GetInt(kDayNumberKey, 0);
}

std::int32_t DailyLoginController::DayCount() const {
    return rewards_ ? static_cast<std::int32_t>(rewards_->DailyLoginRewardsData.size()) : 0;
}

bool DailyLoginController::IsFinished() const {
    // With seven days, numbers 0 to 6 are open and 7 is finished. Without a rewards container the
    // count is 0, so the calendar counts as finished from the start.
    return DayNumber() >= DayCount();
}

DateTime DailyLoginController::DueTime() const {
    // A claim on the 10th at 09:00:00 makes the next day due on the 11th at 08:59:59.
    return LastClaim() + TimeSpan::FromDays(1) - TimeSpan::FromSeconds(1);
}

void DailyLoginController::HideButton() {
    ui::GameScreen* screen = screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr;
    DailyLoginButtonView* view = buttonView_.Get();
    if (screen == nullptr || view == nullptr) return;
    // OnUnlocked takes this entry off again before it shows the button.
    screen->AddIgnoreView<DailyLoginButtonView>();
    view->Hide(true);
}

void DailyLoginController::Initialize() {
    availableReward_ = -1;
    ui::GameScreen* screen = screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr;
    buttonView_ =
        platform::WeakRef<DailyLoginButtonView>(screen ? screen->GetView<DailyLoginButtonView>() : nullptr);
    if (buttonView_.Get() == nullptr || !trophyRoad_) return;
    // During a rent visit the button is hidden and nothing is subscribed, so the calendar stays
    // inactive until Initialize runs again.
    if (core::IRentVisit::IsActive()) {
        HideButton();
        return;
    }
    const bool finished = IsFinished();
    // A locked feature hides the button but still goes on to subscribe below, while a finished
    // calendar stops here for good.
    if (!trophyRoad_->IsFeatureUnlocked(core::TrophyRoadUnlockFeatureType::DailyLogin) || finished)
        HideButton();
    if (finished) return;
    // The callback holds a weak copy of the token and tests it before using this, since it may be
    // called after the controller is gone.
    std::weak_ptr<bool> alive = alive_;
    trophyRoad_->WaitFeatureUnlockObservable(core::TrophyRoadUnlockFeatureType::DailyLogin)
        .Subscribe([this, alive](bool unlocked) {
            if (unlocked && !alive.expired()) OnUnlocked();
        })
        .AddTo(unlockFeatureDisposable_);
}

void DailyLoginController::OnUnlocked() {
    ui::GameScreen* screen = screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr;
    DailyLoginButtonView* view = buttonView_.Get();
    if (screen == nullptr || view == nullptr) return;
    screen->RemoveIgnoreView<DailyLoginButtonView>();
    if (screen->AreViewsActive()) view->Show();
    dailyLoginPopup_ =
        platform::WeakRef<DailyLoginPopup>(popups_ ? popups_->GetPopup<DailyLoginPopup>() : nullptr);
    // Clearing first keeps a repeated unlock from leaving two click listeners that would each call
    // Open.
    buttonDisposable_.Clear();
    buttonDisposable_.Add(ui::ListenClick(view->Button, [this] { Open(); }));
    SetupVisual();
}

void DailyLoginController::SetupVisual() {
    // Every pass starts without a timer, so at most one countdown runs however often this is
    // called.
    timerDisposable_.Clear();
    if (IsFinished()) {
        HideButton();
        return;
    }
    DailyLoginButtonView* view = buttonView_.Get();
    DailyLoginPopup* popup = dailyLoginPopup_.Get();
    const DateTime due = DueTime();
    const TimeSpan remaining = due - LocalNow();
    // The old reminder is withdrawn on both paths: a due day needs none, and a waiting day
    // registers a new one with the current due time.
    services::Notifications::UnregisterPendingNotification(services::NotificationId::DailyLogin_Claim);
    if (remaining > TimeSpan::Zero()) {
        if (view) view->SetNotification(false);
        if (popup) {
            popup->SetupTimer();
            popup->SetTime(remaining);
        }
        // The due time is kept in local time for the countdown but handed to the notification in
        // UTC.
        services::Notifications::RegisterPendingNotification(services::NotificationId::DailyLogin_Claim,
                                                             due.ToUniversalTime());
        std::weak_ptr<bool> alive = alive_;
        platform::Observables::Interval(1.0, true)
            .Subscribe([this, alive](std::int64_t) {
                if (!alive.expired()) OnTimerTick();
            })
            .AddTo(timerDisposable_);
        return;
    }
    if (view) view->SetNotification(true);
    // Claim compares this index with the saved day number, so it is set only here, once the wait
    // is over.
    availableReward_ = DayNumber();
    if (popup) popup->SetClaimAvailable();
}

void DailyLoginController::OnTimerTick() {
    // The remaining time is worked out anew from the saved date on each tick, so a delayed tick or
    // a changed device clock does not build up an error.
    const TimeSpan remaining = DueTime() - LocalNow();
    if (remaining <= TimeSpan::Zero()) {
        // The timer is stopped before SetupVisual switches the button and popup to the claimable
        // state.
        timerDisposable_.Clear();
        SetupVisual();
        return;
    }
    // The popup's time is updated only after Open has initialized its views.
    if (DailyLoginPopup* popup = dailyLoginPopup_.Get(); popup && isInitialized_) popup->SetTime(remaining);
}

void DailyLoginController::Open() {
    DailyLoginButtonView* view = buttonView_.Get();
    DailyLoginPopup* popup = dailyLoginPopup_.Get();
    // Nothing is hidden and the camera is not stopped unless there is a popup to show, because
    // OnPopupClosed is what brings both back.
    if (popup == nullptr || !popups_) return;
    if (core::UIButtonManager* buttons = core::UIButtonManager::Instance(); buttons && view && view->Button)
        buttons->OnClick(*view->Button);
    if (core::IHudVisibility* hud = core::IHudVisibility::Current()) hud->HideAllButMoney();
    if (ui::FreeCameraHandler* camera = FreeCamera()) camera->StopFreeCamera();
    popups_->ShowPopup(popup);
    // The day views are built on the first opening only; after that Claim updates their progress.
    if (!isInitialized_ && rewards_) {
        popup->Initialize(*rewards_);
        popup->SetupViewsProgressState(DayNumber(), availableReward_);
        isInitialized_ = true;
    }
    popupDisposable_.Clear();
    platform::WeakRef<DailyLoginPopup> popupRef(popup);
    std::weak_ptr<bool> alive = alive_;
    // The close callback needs its own subscription id, which is known only after SubscribeOnClose
    // returns, so both sides share a heap slot that is filled by the assignment.
    auto closeId = std::make_shared<ui::BaseView::EventId>();
    *closeId = popup->SubscribeOnClose([this, popupRef, closeId, alive] {
        if (DailyLoginPopup* closed = popupRef.Get()) closed->UnsubscribeOnClose(*closeId);
        if (!alive.expired()) OnPopupClosed();
    });
    // This covers the case where the subscription ends without a close, as when the controller is
    // disposed or Open runs again; the weak reference allows for a popup that is already gone.
    popupDisposable_.Add(platform::Disposable([popupRef, closeId] {
        if (DailyLoginPopup* open = popupRef.Get()) open->UnsubscribeOnClose(*closeId);
    }));
    if (popup->ClaimButton) {
        // The popup outlives the controller, so listeners left on its button are removed before
        // this one is added; otherwise one tap could run several claims.
        popup->ClaimButton->onClick().RemoveAllListeners();
        popupDisposable_.Add(ui::ListenClick(popup->ClaimButton, [this] { Claim(); }));
    }
}

void DailyLoginController::Claim() {
    // The number is read once, so the reward granted and the number saved belong to the same day.
    const std::int32_t day = DayNumber();
    DailyLoginPopup* popup = dailyLoginPopup_.Get();
    // A tap that arrives after the day was claimed (or before it is due) claims nothing.
    if (availableReward_ != day) return;
    if (core::UIButtonManager* buttons = core::UIButtonManager::Instance();
        buttons && popup && popup->ClaimButton)
        buttons->OnClick(*popup->ClaimButton);
    Grant(day);
    // A refused grant (a pet the house has already) uses the day up all the same.
    Preferences::Current().SetInt(kDayNumberKey, day + 1);
    Preferences::Current().SetString(kDateKey, LocalNow().ToIsoString());
    // With -1 here a second tap fails the check at the top, as a saved day number is never
    // negative in this flow.
    availableReward_ = -1;
    if (DailyLoginPopup* open = dailyLoginPopup_.Get()) open->SetupViewsProgressState(day + 1, -1);
    // The new date starts the next countdown; after the last day the same call finds the calendar
    // finished and hides the button.
    SetupVisual();
}

void DailyLoginController::Grant(std::int32_t day) {
    // The check comes before the index is used, so a day outside the list grants nothing.
    if (!rewards_ || day < 0 || day >= DayCount()) return;
    const DailyLoginRewardData& data = rewards_->DailyLoginRewardsData[static_cast<std::size_t>(day)];
    DailyLoginPopup* popup = dailyLoginPopup_.Get();
    switch (data.dailyLoginRewardType) {
        case DailyLoginRewardType::AddMoney:
            // A gift, not money earned: the money-earn achievement does not count it.
            if (money_)
                MoneyGoalsTracker::PayGoalReward(*money_, "daily_login", data.addMoney,
                                                 ButtonPosition(popup));
            break;
        case DailyLoginRewardType::AddTrophyScore:
            // The points fly from the claim to the trophy-road button, which then shows the new score (as a
            // story goal's claim does); the score alone would leave the button behind until a restart.
            if (trophyRoad_) {
                trophyRoad_->AddTrophyScore(data.addTrophyScore, true);
                trophyRoad_->AddTrophyScoreVisual(data.addTrophyScore, ButtonPosition(popup), false, nullptr);
            }
            break;
        case DailyLoginRewardType::AddStats: {
            // An empty stat list is left alone, since front() needs at least one element; only the
            // first entry is granted.
            if (data.statsReward.statsData.empty() || !household_) break;
            const DailyLoginStatData& stat = data.statsReward.statsData.front();
            household_->AddStatToEveryone(stat.statType, stat.count, ButtonPosition(popup));
            break;
        }
        case DailyLoginRewardType::AddPet:
            if (!household_) break;
            // A pet the house already has is neither added nor shown again, and the popup stays
            // open.
            if (household_->HasPet(data.petType)) {
                platform::Log::Error("pet is already exists");
                break;
            }
            household_->AddPet(data.petType);
            if (popup) {
                // The callback owns a share of the household and a copy of the pet type, so it
                // does not depend on this controller still existing when it runs.
                popup->Hide(false,
                            [household = household_, pet = data.petType] { household->ShowNewPet(pet); });
            } else {
                // With no popup to hide, the new pet is shown directly.
                household_->ShowNewPet(data.petType);
            }
            break;
        case DailyLoginRewardType::None:
            break;
    }
}

void DailyLoginController::OnPopupClosed() {
    // This drops the claim listener and the close subscription, so the next Open starts from an
    // empty set.
    popupDisposable_.Clear();
    // The game screen's views and the free camera, both put aside by Open, come back here.
    if (ui::GameScreen* screen = screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr)
        screen->ShowViews(true);
    if (ui::FreeCameraHandler* camera = FreeCamera()) camera->ActivateFreeCamera();
}

// Clearing can be repeated, so an explicit Dispose followed by the destructor is fine. The saved
// day and date are not touched, and the button and popup stay, as they belong to the screens.
void DailyLoginController::Dispose() {
    buttonDisposable_.Clear();
    timerDisposable_.Clear();
    unlockFeatureDisposable_.Clear();
    popupDisposable_.Clear();
}

}  // namespace hw::progression

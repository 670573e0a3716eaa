/*
 * Decides when the retro pack's HUD button is visible and opens the pack's popup on a tap.
 * Initialize finds the view, settles the time window, then listens to four flags; a change in one
 * of them leads to UpdateButton, which combines them and touches the button only when the answer
 * changes. The tap, the flags and the timer share one disposable set, so Dispose drops them
 * together.
 */
#include "shop/offers/RetroPackButtonController.h"

#include "core/feedback/UIButtonManager.h"
#include "core/hud/IOfferColumnEntry.h"
#include "core/time/PackedUtcTicks.h"
#include "core/time/TimeProviderRegistry.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Preferences.h"
#include "shop/offers/HudOfferVisibility.h"
#include "shop/offers/OfferHudButtonViews.h"
#include "shop/offers/RetroPackController.h"
#include "shop/offers/RetroPackPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/ListenClick.h"
#include "ui/views/NotificationCounter.h"

namespace hw::shop {

RetroPackButtonController::RetroPackButtonController(std::shared_ptr<ui::ScreenManager> screens,
                                                     std::shared_ptr<ui::PopupManager> popups,
                                                     std::shared_ptr<core::UIButtonManager> buttons,
                                                     std::shared_ptr<RetroPackController> retroPack)
    : screens_(std::move(screens)),
      popups_(std::move(popups)),
      buttons_(std::move(buttons)),
      retroPack_(std::move(retroPack)) {}

RetroPackButtonController::~RetroPackButtonController() {
    Dispose();
}

void RetroPackButtonController::Initialize() {
    gameScreen_ =
        platform::WeakRef<ui::GameScreen>(screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr);
    ui::GameScreen* screen = gameScreen_.Get();
    view_ = platform::WeakRef<RetroPackButtonView>(screen ? screen->GetView<RetroPackButtonView>() : nullptr);
    RetroPackButtonView* view = view_.Get();
    // Leaving before InitializeTimer matters: with no view or no pack the start time is not
    // written, so the window does not begin to run while there is no button to see.
    if (view == nullptr || !retroPack_) return;
    // Runs before the flags are listened to, so the first decision already sees the right timer
    // state.
    InitializeTimer();
    disposables_.Add(ui::ListenClick(view->Button, [this] { HandleButtonClicked(); }));
    // The delivered bool is ignored because UpdateButton reads all four flags afresh.
    for (platform::Observable<bool> change :
         {platform::Observable<bool>(retroPack_->IsRetroPackInitialized()),
          platform::Observable<bool>(retroPack_->IsPurchased()), platform::Observable<bool>(isTimerValid_),
          platform::Observable<bool>(retroPack_->IsAvailable())})
        change.Subscribe([this](bool) { UpdateButton(); }).AddTo(disposables_);
}

void RetroPackButtonController::InitializeTimer() {
    platform::Preferences& prefs = platform::Preferences::Current();
    const platform::DateTime now = core::TimeProviderRegistry::Provider()->UtcNow();
    // Only the first run writes the start; later runs reuse it, so restarting the game does not
    // extend the window.
    if (!prefs.HasKey(kStartTimeKey)) {
        prefs.SetString(kStartTimeKey, core::PackedUtcTicks::Pack(now));
        prefs.Save();
    }
    // A start that does not read is taken as now: the window is not lost to a damaged entry.
    const platform::DateTime start =
        core::PackedUtcTicks::UnpackDate(prefs.GetString(kStartTimeKey, "")).value_or(now);
    // With a 48-hour window that started 30 hours ago, 18 hours are left and the timer is set for
    // 64,800 seconds. At exactly 48 hours left is zero, which already counts as closed.
    const platform::TimeSpan left = (start + retroPack_->Data().CollapsableButtonDuration()) - now;
    if (left.Ticks() <= 0) {
        isTimerValid_.SetValue(false);
        return;
    }
    isTimerValid_.SetValue(true);
    platform::Observables::Timer(left.TotalSeconds())
        .Subscribe([this](const platform::Unit&) { isTimerValid_.SetValue(false); })
        .AddTo(disposables_);
}

void RetroPackButtonController::UpdateButton() {
    const bool show = retroPack_->IsRetroPackInitialized().Value() && !retroPack_->IsPurchased().Value() &&
                      isTimerValid_.Value() && retroPack_->IsAvailable().Value();
    // shown_ holds -1, 0 or 1. At -1 neither answer matches, so the first decision is carried out
    // even when it is to hide.
    if (static_cast<int>(show) == shown_) return;
    shown_ = show;
    if (show) {
        ShowButton();
    } else {
        HideButton();
    }
}

void RetroPackButtonController::ShowButton() {
    ui::GameScreen* screen = gameScreen_.Get();
    RetroPackButtonView* view = view_.Get();
    if (screen == nullptr || view == nullptr) return;
    if (view->columnEntry) view->columnEntry->MarkAsNew();
    // The badge comes back on each change from hidden to shown; a tap on the button clears it.
    if (view->Notification) view->Notification->SetNotificationCount(1);
    SetHudOfferVisible(screen, view, true);
}

void RetroPackButtonController::HideButton() {
    SetHudOfferVisible(gameScreen_.Get(), view_.Get(), false);
}

void RetroPackButtonController::HandleButtonClicked() {
    if (buttons_) buttons_->OnClick();
    if (popups_) popups_->ShowPopup<RetroPackPopup>();
    if (RetroPackButtonView* view = view_.Get(); view && view->Notification)
        view->Notification->SetNotificationCount(0);
}

void RetroPackButtonController::Dispose() {
    // If no decision was ever made, the HUD is left as it is.
    if (shown_ != -1) HideButton();
    disposables_.Clear();
}

}  // namespace hw::shop

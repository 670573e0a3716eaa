/*
 * Binds the starter pack's offer controller to its HUD button. Initialize looks up the screen, the
 * view and the offer controller, draws the current state, then subscribes to visibility, pack
 * changes, timer ticks, badge flags and the purchase. Each callback fetches the view again through
 * the weak reference, because the view may be gone by then. Dispose hides the button and ends the
 * subscriptions together.
 */
#include "shop/offers/StarterPackButtonViewController.h"

#include "core/feedback/UIButtonManager.h"
#include "core/hud/IOfferColumnEntry.h"
#include "core/time/IReadonlyTimer.h"
#include "platform/runtime/Observables.h"
#include "shop/ShopController.h"
#include "shop/StarterPackOfferController.h"
#include "shop/offers/HudOfferVisibility.h"
#include "shop/offers/OfferHudButtonViews.h"
#include "shop/offers/StarterPackOfferFullPopup.h"
#include "shop/offers/StarterPackPurchaseData.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/ListenClick.h"

namespace hw::shop {

StarterPackButtonViewController::StarterPackButtonViewController(
    std::shared_ptr<ShopController> shop, std::shared_ptr<ui::ScreenManager> screens,
    std::shared_ptr<ui::PopupManager> popups, std::shared_ptr<core::UIButtonManager> buttons)
    : shop_(std::move(shop)),
      screens_(std::move(screens)),
      popups_(std::move(popups)),
      buttons_(std::move(buttons)) {}

void StarterPackButtonViewController::Initialize() {
    // Ends the listeners of an earlier run, so that calling Initialize again doesn't handle each
    // tap or event twice. It has to come first, while the references still point at the old view
    // that is to be hidden.
    Dispose();
    gameScreen_ =
        platform::WeakRef<ui::GameScreen>(screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr);
    ui::GameScreen* screen = gameScreen_.Get();
    view_ =
        platform::WeakRef<StarterPackButtonView>(screen ? screen->GetView<StarterPackButtonView>() : nullptr);
    StarterPackButtonView* view = view_.Get();
    controller_ = shop_ ? shop_->GetStarterPackOfferController() : nullptr;
    if (view == nullptr || !controller_) return;
    disposables_.Add(ui::ListenClick(view->Button, [this] { OnClick(); }));
    SetHudOfferVisible(screen, view, false);
    // There may be no current offer yet; the look then waits for OnPackDataChanged.
    if (const StarterPackPurchaseData* pack = controller_->GetCurrentOffer()) UpdateButtonStage(pack);
    controller_->CanBeShown()
        .Subscribe([this](bool visible) { SetHudOfferVisible(gameScreen_.Get(), view_.Get(), visible); })
        .AddTo(disposables_);
    controller_->OnPackDataChanged()
        .Subscribe([this](const StarterPackPurchaseData* pack) { UpdateButtonStage(pack); })
        .AddTo(disposables_);
    controller_->OnTimerUpdate()
        .Subscribe([this](const core::IReadonlyTimer* timer) {
            if (StarterPackButtonView* live = view_.Get(); live && timer) live->SetRemainTime(*timer);
        })
        .AddTo(disposables_);
    platform::Observable<bool> hasNotification = controller_->HasNotification();
    platform::Observable<bool> isNewOffer = controller_->IsNewOffer();
    // The view takes the count and the new mark in one call, so both streams are joined. With a
    // notification on an offer that isn't new, the pair (true, false) becomes a count of 1 without
    // the mark.
    platform::Observables::CombineLatest(
        hasNotification, isNewOffer, [](bool notify, bool isNew) { return std::make_pair(notify, isNew); })
        .Subscribe([this](const std::pair<bool, bool>& flags) {
            if (StarterPackButtonView* live = view_.Get())
                live->SetNotificationsCount(flags.first ? 1 : 0, flags.second);
        })
        .AddTo(disposables_);
    // Covers a pack that was bought before this point; the subscription below handles a purchase
    // made later.
    if (controller_->IsPurchased()) view->SetPurchasedState();
    controller_->OnPurchase()
        .Subscribe([this](platform::Unit) {
            if (StarterPackButtonView* live = view_.Get()) {
                live->SetPurchasedState();
                // A bought pack no longer counts as new, so the mark is dropped here, while the
                // count still follows the notification flag.
                live->SetNotificationsCount(controller_->HasNotification().Value() ? 1 : 0, false);
            }
        })
        .AddTo(disposables_);
}

// A null pack leaves the button with the look it had.
void StarterPackButtonViewController::UpdateButtonStage(const StarterPackPurchaseData* pack) {
    StarterPackButtonView* view = view_.Get();
    if (view == nullptr || pack == nullptr) return;
    view->Init(pack->ButtonIcon, pack->ButtonIcon, pack->ButtonLabel, pack->ButtonTimerColor);
    // The column sorts the button by the pack on offer.
    if (view->columnEntry) view->columnEntry->UpdateItemId(pack->PromoId);
}

void StarterPackButtonViewController::OnClick() {
    if (buttons_) buttons_->OnClick();
    if (popups_) popups_->ShowPopup<StarterPackOfferFullPopup>();
}

void StarterPackButtonViewController::Dispose() {
    SetHudOfferVisible(gameScreen_.Get(), view_.Get(), false);
    disposables_.Clear();
}

}  // namespace hw::shop

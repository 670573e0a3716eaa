/*
 * Keeps the house offer's HUD button in step with OfferController and opens the popup on a tap.
 * Initialize puts the present offer on the button, then subscribes to three separate streams:
 * offer changes set the pictures and the badge, timer changes the countdown, and availability the
 * visibility. The view and screen are weak references, so handlers look them up again before use.
 * Dispose hides the button and drops the subscriptions.
 */
#include "shop/offers/BuyHouseButtonController.h"

#include "core/feedback/UIButtonManager.h"
#include "core/hud/IOfferColumnEntry.h"
#include "shop/OfferController.h"
#include "shop/OfferPurchaseData.h"
#include "shop/offers/HudOfferVisibility.h"
#include "shop/offers/LocationPackPopup.h"
#include "shop/offers/OfferHudButtonViews.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/ListenClick.h"
#include "ui/views/NotificationCounter.h"

namespace hw::shop {

BuyHouseButtonController::BuyHouseButtonController(std::shared_ptr<ui::ScreenManager> screens,
                                                   std::shared_ptr<ui::PopupManager> popups,
                                                   std::shared_ptr<core::UIButtonManager> buttons,
                                                   std::shared_ptr<OfferController> offers)
    : screens_(std::move(screens)),
      popups_(std::move(popups)),
      buttons_(std::move(buttons)),
      offers_(std::move(offers)) {}

BuyHouseButtonController::~BuyHouseButtonController() {
    Dispose();
}

void BuyHouseButtonController::Initialize() {
    gameScreen_ =
        platform::WeakRef<ui::GameScreen>(screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr);
    ui::GameScreen* screen = gameScreen_.Get();
    view_ = platform::WeakRef<BuyHouseButtonView>(screen ? screen->GetView<BuyHouseButtonView>() : nullptr);
    BuyHouseButtonView* view = view_.Get();
    if (view == nullptr || !offers_) return;
    // Set after the view and offers are known to exist, so Dispose hides the button just when this
    // start got that far.
    initialized_ = true;
    buttonDisposables_.Add(ui::ListenClick(view->BuyHouseButton, [this] { HandleButtonClicked(); }));
    offerDisposables_.Clear();
    const bool available = offers_->IsAvailableToPurchase().Value();
    SetVisible(available);
    // The badge is 1 for an offer that can be bought and 0 otherwise; a tap clears it until the
    // offer next updates.
    if (view->Notification) view->Notification->SetNotificationCount(available ? 1 : 0);
    view->UpdateImages(offers_->GetCurrentOffer());
    view->UpdateTimer(offers_->CurrentOfferTimer());
    offers_->OnOfferUpdated()
        .Subscribe([this](const OfferPurchaseData* data) { HandleOfferUpdated(data); })
        .AddTo(offerDisposables_);
    offers_->OnTimerUpdated()
        .Subscribe([this](const core::IReadonlyTimer* timer) {
            if (BuyHouseButtonView* shown = view_.Get()) shown->UpdateTimer(timer);
        })
        .AddTo(offerDisposables_);
    platform::Observable<bool>(offers_->IsAvailableToPurchase())
        .Subscribe([this](bool on) { SetVisible(on); })
        .AddTo(offerDisposables_);
    // An offer already there at the start passes its id to the column entry without MarkAsNew,
    // which is kept for updates.
    if (const OfferPurchaseData* current = offers_->GetCurrentOffer(); current && view->columnEntry)
        view->columnEntry->UpdateItemId(current->PromoId);
}

void BuyHouseButtonController::SetVisible(bool visible) {
    SetHudOfferVisible(gameScreen_.Get(), view_.Get(), visible);
}

void BuyHouseButtonController::HandleOfferUpdated(const OfferPurchaseData* data) {
    BuyHouseButtonView* view = view_.Get();
    if (view == nullptr) return;
    // With no offer, or one that cannot be bought, only the badge is cleared; the old pictures
    // stay, and hiding is left to the availability subscription.
    if (data == nullptr || !offers_->IsAvailableToPurchase().Value()) {
        if (view->Notification) view->Notification->SetNotificationCount(0);
        return;
    }
    // An offer that arrives while it can be bought is marked new and gets its badge back, even if
    // an earlier tap had cleared it.
    if (view->columnEntry) view->columnEntry->MarkAsNew();
    if (view->Notification) view->Notification->SetNotificationCount(1);
    view->UpdateImages(data);
    if (view->columnEntry) view->columnEntry->UpdateItemId(data->PromoId);
}

void BuyHouseButtonController::HandleButtonClicked() {
    if (buttons_) buttons_->OnClick();
    BuyHouseButtonView* view = view_.Get();
    if (view && view->Notification) view->Notification->SetNotificationCount(0);
    auto* popup = popups_ ? popups_->GetPopup<LocationPackPopup>() : nullptr;
    // Without the popup or the offers the tap still gives its click feedback and clears the badge,
    // but opens nothing.
    if (popup == nullptr || !offers_) return;
    // The popup takes the number after the offer's index, so an offer at index 0 is set up with 1.
    // Setup comes before ShowPopup so that the popup is filled when it appears.
    popup->Setup(offers_->GetCurrentOffer(), offers_->CurrentOfferIndex() + 1);
    popups_->ShowPopup(popup);
}

void BuyHouseButtonController::Dispose() {
    // The flag makes a repeated call harmless, such as the destructor's after an explicit Dispose:
    // the button is not hidden a second time.
    if (initialized_) SetVisible(false);
    initialized_ = false;
    buttonDisposables_.Clear();
    offerDisposables_.Clear();
}

}  // namespace hw::shop

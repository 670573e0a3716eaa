// The popups of double rent, the hot offer and the retro pack.
#include "core/economy/HardCurrencyController.h"
#include "core/economy/INotEnoughFlow.h"
#include "core/feedback/UIButtonManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/offers/DoubleRentPopup.h"
#include "shop/offers/HotOfferController.h"
#include "shop/offers/HotOfferPopup.h"
#include "shop/offers/OwnedOfferTakes.h"
#include "shop/offers/RetroPackController.h"
#include "shop/offers/RetroPackPopup.h"
#include "work/DoubleRentController.h"

namespace hw::shop {

using core::PromoId;

void DoubleRentPopup::Construct(std::shared_ptr<core::UIButtonManager> buttons,
                                std::shared_ptr<OwnedOfferTakes> takes) {
    SetButtonManager(std::move(buttons));
    takes_ = std::move(takes);
    // There is no controller to wait for, so the popup asks for the available look at once and the
    // override below turns that down if double rent is already owned.
    UpdateViewState(true);
}

void DoubleRentPopup::UpdateViewState(bool isAvailable) {
    // The ownership check sits in the override so that a call with true cannot bring the take
    // button back after the purchase.
    SingleOfferPopup::UpdateViewState(isAvailable &&
                                      !work::DoubleRentController::IsDoubleRentIncomePurchased());
}

void DoubleRentPopup::TakeOffer(std::function<void(bool)> done) {
    TakeOwnedOffer(takes_, PromoId::RentX2, std::move(done));
}

void HotOfferPopup::Construct(std::shared_ptr<core::UIButtonManager> buttons,
                              std::shared_ptr<HotOfferController> controller,
                              std::shared_ptr<OwnedOfferTakes> takes,
                              std::shared_ptr<core::HardCurrencyController> hardCurrency) {
    SetButtonManager(std::move(buttons));
    controller_ = std::move(controller);
    takes_ = std::move(takes);
    hardCurrency_ = std::move(hardCurrency);
    // The popup stays unavailable until ApplyMode hears that the controller has loaded. Without a
    // controller it remains so.
    UpdateViewState(false);
    ApplyMode();
}

void HotOfferPopup::Awake() {
    SingleOfferPopup::Awake();
    // The listener holds a weak reference, so a click that comes after the popup is gone does
    // nothing.
    platform::WeakRef<HotOfferPopup> self(this);
    if (payHardCurrencyButton)
        payHardCurrencyButton->onClick().AddListener([self] {
            if (HotOfferPopup* popup = self.Get()) popup->PayHardCurrencyButtonOnClick();
        });
}

// The mode is applied for every Init, not once per popup object: the popup always shows the mode of the
// event that opened it.
void HotOfferPopup::Init(std::function<void(bool)> onCloseCallback, bool useHardCurrency,
                         std::int32_t hardCurrencyPrice) {
    onCloseCallback_ = std::move(onCloseCallback);
    useHardCurrency_ = useHardCurrency;
    hardCurrencyPrice_ = hardCurrencyPrice;
    ApplyMode();
}

void HotOfferPopup::ApplyMode() {
    // An earlier wait is dropped first. If Init runs twice before the controller has loaded, only
    // one subscription is left and the buttons are set once, for the later mode.
    subscriptions_.Clear();
    if (!controller_) return;
    controller_->IsInitialized()
        .Where([](bool on) { return on; })
        .First()
        .Subscribe([this](bool) {
            // The mode fields are read when the controller is ready, not when the wait began. One
            // of the two buttons is then shown and the other hidden, so an offer is never payable
            // both ways.
            UpdateViewState(true);
            if (confirmButton) confirmButton->gameObject().SetActive(!useHardCurrency_);
            if (payHardCurrencyButton) payHardCurrencyButton->gameObject().SetActive(useHardCurrency_);
            if (useHardCurrency_ && hardCurrencyPriceLabel)
                hardCurrencyPriceLabel->SetText(std::to_string(hardCurrencyPrice_));
        })
        .AddTo(subscriptions_);
}

void HotOfferPopup::PayHardCurrencyButtonOnClick() {
    if (!hardCurrency_ || !payHardCurrencyButton) return;
    // A balance equal to the price is enough: at a price of 50, 49 goes to the not-enough flow and
    // 50 is spent. On the short path the popup stays open and its callback is kept, so the player
    // can try again.
    if (hardCurrency_->Amount().Value() < hardCurrencyPrice_) {
        if (buttons_) buttons_->OnInvalidClick(*payHardCurrencyButton);
        if (core::INotEnoughFlow* flow = core::INotEnoughFlow::Instance())
            flow->CheckAndProcess(hardCurrencyPrice_, payHardCurrencyButton->transform().position());
        return;
    }
    // The price is taken before the offer is granted, and only after the balance check above has
    // passed.
    hardCurrency_->Spend(hardCurrencyPrice_, core::HardCurrencySource::HotOffer, transform().position(),
                         false);
    SuccessPurchase();
}

void HotOfferPopup::TakeOffer(std::function<void(bool)> done) {
    platform::WeakRef<HotOfferPopup> self(this);
    // On success the callback is told before done runs. On failure it is kept for another try or a
    // later report. done gets the result even if the popup has gone in the meantime.
    TakeOwnedOffer(takes_, PromoId::HotOffer, [self, done = std::move(done)](bool success) {
        HotOfferPopup* popup = self.Get();
        if (popup && success) popup->Report(true);
        if (done) done(success);
    });
}

void HotOfferPopup::SuccessPurchase() {
    // The paid path grants through the controller directly, while TakeOffer goes through
    // OwnedOfferTakes.
    if (controller_) controller_->PurchaseHotOffer();
    // The report comes before Hide, so the callback has already been used up when the popup begins
    // to close.
    Report(true);
    Hide();
}

void HotOfferPopup::Report(bool purchased) {
    // The callback is moved out and the field cleared before the call, so each one runs at most
    // once. It may also call Init again without its new callback being wiped afterwards.
    std::function<void(bool)> callback = std::move(onCloseCallback_);
    onCloseCallback_ = nullptr;
    if (callback) callback(purchased);
}

void RetroPackRewardView::Setup(const FurnitureSkinId& skin) {
    // The preview picture of a furniture skin is keyed by its GUID.
    if (iconImage) iconImage->SetSprite("furniture/" + skin.skinGuid);
}

void RetroPackPopup::Construct(std::shared_ptr<core::UIButtonManager> buttons,
                               std::shared_ptr<RetroPackController> controller) {
    SetButtonManager(std::move(buttons));
    controller_ = std::move(controller);
    // Subscriptions from an earlier Construct are dropped, so an old controller can no longer
    // change the look.
    subscriptions_.Clear();
    UpdateViewState(false);
    if (!controller_) return;
    if (itemsContainer && itemViewTemplate) {
        // Rows from an earlier Construct are removed first, or the skins would be listed twice.
        // Counting down keeps the remaining indexes right even if a child leaves the list at once.
        for (int i = itemsContainer->childCount() - 1; i >= 0; --i)
            platform::GameObject::Destroy(&itemsContainer->GetChild(i)->gameObject());
        for (const FurnitureSkinId& skin : controller_->Data().furnitureSkinIds) {
            RetroPackRewardView& view = itemViewTemplate(*itemsContainer);
            view.gameObject().SetActive(true);
            view.Setup(skin);
        }
    }
    // This runs even when there is no container or template: the offer can then still be taken,
    // just without its pictures.
    ShowAvailableOnceInitialized(controller_->IsRetroPackInitialized());
}

void RetroPackPopup::TakeOffer(std::function<void(bool)> done) {
    // A missing controller counts as a failed take, and done is still told, so the caller is not
    // left waiting.
    if (!controller_) {
        if (done) done(false);
        return;
    }
    controller_->PurchaseRetroPack(done);
}

}  // namespace hw::shop

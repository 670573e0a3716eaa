/*
 * Wires the two buttons in Awake and leads a confirm press through HasOffer and TakeOffer to Hide.
 * A derived popup supplies the take and must call `done` when it ends, on failure too, because
 * that callback turns the confirm button back on.
 */
#include "shop/offers/SingleOfferPopup.h"

#include "core/feedback/UIButtonManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"

namespace hw::shop {

void SingleOfferPopup::Awake() {
    BasePopup::Awake();
    platform::WeakRef<SingleOfferPopup> self(this);
    if (confirmButton)
        confirmButton->onClick().AddListener([self] {
            if (SingleOfferPopup* popup = self.Get()) popup->ConfirmButtonOnClick();
        });
    if (closeButton)
        closeButton->onClick().AddListener([self] {
            if (SingleOfferPopup* popup = self.Get()) popup->ClosePopup();
        });
}

void SingleOfferPopup::OnDestroy() {
    subscriptions_.Clear();
    BasePopup::OnDestroy();
}

void SingleOfferPopup::UpdateViewState(bool isAvailable) {
    if (availableState) availableState->SetActive(isAvailable);
    if (unavailableState) unavailableState->SetActive(!isAvailable);
}

// Where drops the false values and First ends the stream after one true, so a later false doesn't
// switch the look back.
void SingleOfferPopup::ShowAvailableOnceInitialized(const platform::Observable<bool>& initialized) {
    initialized.Where([](bool on) { return on; })
        .First()
        .Subscribe([this](bool) { UpdateViewState(true); })
        .AddTo(subscriptions_);
}

void SingleOfferPopup::ClickFeedback() {
    if (buttons_) buttons_->OnClick();
}

void SingleOfferPopup::ConfirmButtonOnClick() {
    if (!HasOffer()) return;
    if (confirmButton) {
        // Turned off before the take starts, so a second press can't start another one.
        confirmButton->SetInteractable(false);
        if (buttons_) buttons_->OnClick(*confirmButton);
    }
    platform::WeakRef<SingleOfferPopup> self(this);
    // The result may come after the popup is gone, hence the weak reference. A failed take leaves
    // the popup open for another try.
    TakeOffer([self](bool success) {
        SingleOfferPopup* popup = self.Get();
        if (popup == nullptr) return;
        if (popup->confirmButton) popup->confirmButton->SetInteractable(true);
        if (success) popup->Hide();
    });
}

void SingleOfferPopup::ClosePopup() {
    ClickFeedback();
    OnClosePressed();
    Hide();
}

}  // namespace hw::shop

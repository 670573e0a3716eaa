/*
 * Connects the low-cash popup's view to the purchase flow. OnViewCreated attaches the button
 * handlers, Setup fills the view and stores the shop key and the close callback, and OnClosed
 * detaches everything. Confirming asks OfferPurchase to take the offer and closes only on success;
 * the close button reports a refusal through the callback first.
 */
#include "shop/offers/LowCashOfferPopupController.h"

#include <string>

#include "core/feedback/UIButtonManager.h"
#include "core/localization/TextLabelExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/grants/LowCashPurchaseStrategy.h"
#include "shop/grants/OfferPurchase.h"

namespace hw::shop {

LowCashOfferPopupController::LowCashOfferPopupController(std::shared_ptr<core::UIButtonManager> buttons,
                                                         std::shared_ptr<OfferPurchase> purchase,
                                                         std::shared_ptr<LowCashPurchaseStrategy> step)
    : buttons_(std::move(buttons)), purchase_(std::move(purchase)), step_(std::move(step)) {}

void LowCashOfferPopupController::OnViewCreated() {
    if (!View) return;
    if (View->ConfirmButton) View->ConfirmButton->onClick().AddListener([this] { OnConfirmClick(); });
    if (View->CloseButton) View->CloseButton->onClick().AddListener([this] { OnCloseClick(); });
}

void LowCashOfferPopupController::Setup(const LowCashOfferData& data, std::function<void()> onClose) {
    data_ = data;
    onClose_ = std::move(onClose);
    // The data and callback are stored before this check, so the button handlers can use them even
    // if there was no view to fill.
    if (!View) return;
    if (View->SubHeaderImage) View->SubHeaderImage->SetSprite(data.subHeaderSprite);
    if (View->CentralImage) View->CentralImage->SetSprite(data.centralIconSprite);
    if (View->RewardAmountLabel) View->RewardAmountLabel->SetText(std::to_string(data.amount));
    // Drops the description binding of an earlier Setup, which would otherwise keep writing to the
    // same label.
    disposables_.Clear();
    if (View->DescriptionText)
        if (auto binding = core::TextLabelExtensions::BindTo(data.description, View->DescriptionText, true))
            disposables_.Add(binding);
    UpdateViewState(true);
}

void LowCashOfferPopupController::UpdateViewState(bool isAvailable) {
    if (!View) return;
    if (View->AvailableState) View->AvailableState->SetActive(isAvailable);
    if (View->UnavailableState) View->UnavailableState->SetActive(!isAvailable);
}

void LowCashOfferPopupController::OnClosed() {
    if (View && View->ConfirmButton) View->ConfirmButton->onClick().RemoveAllListeners();
    if (View && View->CloseButton) View->CloseButton->onClick().RemoveAllListeners();
    disposables_.Clear();
}

void LowCashOfferPopupController::OnConfirmClick() {
    if (!View || !View->ConfirmButton) return;
    platform::Button& button = *View->ConfirmButton;
    // Blocks a second tap while the take is pending; the done callback enables the button again
    // whatever the result.
    button.SetInteractable(false);
    if (buttons_) buttons_->OnClick(button);
    std::weak_ptr<bool> alive = alive_;
    auto done = [this, alive](bool granted) {
        // The answer may arrive after this controller is destroyed; the weak pointer is checked
        // before any member is touched.
        if (alive.expired()) return;
        if (View && View->ConfirmButton) View->ConfirmButton->SetInteractable(true);
        // Closes without calling onClose_, so a successful take does not count as a refusal and
        // lower the tier. A failed take leaves the popup open for another try.
        if (granted) Close();
    };
    if (!purchase_ || !step_) {
        // With no purchase service or step the take counts as failed, which also enables the
        // button again.
        done(false);
        return;
    }
    purchase_->Take(step_, data_.shopKeyName, done);
}

void LowCashOfferPopupController::OnCloseClick() {
    if (View && View->CloseButton && buttons_) buttons_->OnClick(*View->CloseButton);
    // Runs before Close, so the manager has already set its cooldown and tier when its wait for
    // the popup's closing ends.
    if (onClose_) onClose_();
    Close();
}

}  // namespace hw::shop

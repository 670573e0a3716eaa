/*
 * While enabled, holds one subscription to the controller's purchased flag, so a purchase made
 * elsewhere also flips this button; enabling replaces the subscription and disabling drops it.
 */
#include "shop/offers/DoubleRentButton.h"

#include "work/DoubleRentController.h"

namespace hw::shop {

bool DoubleRentButton::IsPurchased() const {
    const work::DoubleRentController* doubleRent = work::DoubleRentController::Instance();
    return OpenPopupButton::IsPurchased() || (doubleRent && doubleRent->IsPurchased().Value());
}

void DoubleRentButton::OnEnable() {
    purchased_.Dispose();
    work::DoubleRentController* doubleRent = work::DoubleRentController::Instance();
    if (doubleRent == nullptr) return;
    purchased_ = doubleRent->IsPurchased().Subscribe([this](bool owned) {
        // A false value is ignored: this handler never returns the button to its open state.
        if (owned) UpdateButtonState(true);
    });
}

void DoubleRentButton::OnDisable() {
    purchased_.Dispose();
}

}  // namespace hw::shop

#pragma once

#include "platform/runtime/Subscription.h"
#include "shop/offers/DoubleRentPopup.h"
#include "ui/popups/OpenPopupButton.h"

namespace hw::shop {

// Opens the double-rent popup while the offer can still be taken; a button taken once switches to its
// done state as soon as double rent is owned.
class DoubleRentButton final : public ui::OpenPopupButton<DoubleRentPopup> {
  public:
    bool IsPurchased() const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    platform::Subscription purchased_;
};

}  // namespace hw::shop

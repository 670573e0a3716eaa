#pragma once

#include "core/IdleController.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/ReactiveProperty.h"

namespace hw::work {

// The double-rent purchase: whether it is owned ("IsDoubleRentIncomePurchased", loaded at Setup, followed
// by the locations popup's look) and its grant. When the offer may be shown is not decided yet.
class DoubleRentController : public core::IdleController {
  public:
    static constexpr const char* kPurchasedKey = "IsDoubleRentIncomePurchased";

    // Read from the store each time, as everything that doubles an amount does.
    static bool IsDoubleRentIncomePurchased() {
        return platform::Preferences::Current().GetInt(kPurchasedKey, 0) == 1;
    }

    void Setup() {
        isPurchased_.SetValue(IsDoubleRentIncomePurchased());
        core::IdleController::Setup();
    }
    platform::ReadOnlyReactiveProperty<bool> IsPurchased() const { return isPurchased_.AsReadOnly(); }
    // The grant: owned from now on; a second one changes nothing.
    void PurchaseDoubleRent() {
        if (IsDoubleRentIncomePurchased()) return;
        platform::Preferences::Current().SetInt(kPurchasedKey, 1);
        isPurchased_.SetValue(true);
    }

  private:
    platform::ReactiveProperty<bool> isPurchased_{false};
};

}  // namespace hw::work

#pragma once

#include "core/IdleController.h"
#include "platform/runtime/Preferences.h"

namespace hw::work {

// The double-rent purchase; it waits for the locations feature. For now only whether it is owned, which
// area prices read.
class DoubleRentController : public core::IdleController {
  public:
    static constexpr const char* kPurchasedKey = "IsDoubleRentIncomePurchased";

    // Read from the store each time, as everything that doubles an amount does.
    static bool IsDoubleRentIncomePurchased() {
        return platform::Preferences::Current().GetInt(kPurchasedKey, 0) == 1;
    }
};

}  // namespace hw::work

#pragma once

#include "platform/runtime/Preferences.h"

namespace hw::work {

// The double-rent purchase; it waits for the locations feature. For now only whether it is owned, which area
// prices read; the rest of its behaviour arrives with its subsystem.
class DoubleRentController {
  public:
    static constexpr const char* kPurchasedKey = "IsDoubleRentIncomePurchased";

    void Setup() { isSetUp_ = true; }
    void Dispose() { isSetUp_ = false; }
    bool IsSetUp() const { return isSetUp_; }
    // Read from the store each time, as everything that doubles an amount does.
    static bool IsDoubleRentIncomePurchased() {
        return platform::Preferences::Current().GetInt(kPurchasedKey, 0) == 1;
    }

  private:
    bool isSetUp_ = false;
};

}  // namespace hw::work

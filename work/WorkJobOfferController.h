#pragma once

#include "platform/runtime/Preferences.h"
#include "platform/runtime/ReactiveProperty.h"

namespace hw::work {

// The premium job offer. For now only whether it is owned ("JobCenterOfferPurchased", loaded at Setup), which
// area prices read; the rest of its behaviour arrives with its subsystem.
class WorkJobOfferController {
  public:
    static constexpr const char* kPurchasedKey = "JobCenterOfferPurchased";

    void Setup() {
        isPurchased_.SetValue(platform::Preferences::Current().GetInt(kPurchasedKey, 0) == 1);
        isSetUp_ = true;
    }
    void Dispose() { isSetUp_ = false; }
    bool IsSetUp() const { return isSetUp_; }
    platform::ReadOnlyReactiveProperty<bool> IsPurchased() const { return isPurchased_.AsReadOnly(); }

  private:
    bool isSetUp_ = false;
    platform::ReactiveProperty<bool> isPurchased_{false};
};

}  // namespace hw::work

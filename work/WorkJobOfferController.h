#pragma once

#include "core/IdleController.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/ReactiveProperty.h"

namespace hw::work {

// The premium job offer. For now only whether it is owned ("JobCenterOfferPurchased", loaded at Setup),
// which area prices read.
class WorkJobOfferController : public core::IdleController {
  public:
    static constexpr const char* kPurchasedKey = "JobCenterOfferPurchased";

    void Setup() {
        isPurchased_.SetValue(platform::Preferences::Current().GetInt(kPurchasedKey, 0) == 1);
        core::IdleController::Setup();
    }
    platform::ReadOnlyReactiveProperty<bool> IsPurchased() const { return isPurchased_.AsReadOnly(); }

  private:
    platform::ReactiveProperty<bool> isPurchased_{false};
};

}  // namespace hw::work

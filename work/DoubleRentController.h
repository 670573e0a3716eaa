#pragma once

#include <memory>

#include "core/IdleController.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/ReactiveProperty.h"
#include "platform/runtime/Subscription.h"

namespace hw::progression {
class TrophyRoadController;
}

namespace hw::work {

// The double-rent purchase: whether it is owned ("IsDoubleRentIncomePurchased", loaded at Setup, followed
// by the locations popup's look), its grant, and when the offer may be shown: once the trophy road has
// opened the locations, until it is taken.
class DoubleRentController : public core::IdleController {
  public:
    static constexpr const char* kPurchasedKey = "IsDoubleRentIncomePurchased";

    using Inject = platform::Deps<progression::TrophyRoadController>;
    explicit DoubleRentController(std::shared_ptr<progression::TrophyRoadController> trophyRoad = nullptr);
    ~DoubleRentController();
    DoubleRentController(const DoubleRentController&) = delete;
    DoubleRentController& operator=(const DoubleRentController&) = delete;

    static DoubleRentController* Instance() { return instance_; }

    // Read from the store each time, as everything that doubles an amount does.
    static bool IsDoubleRentIncomePurchased() {
        return platform::Preferences::Current().GetInt(kPurchasedKey, 0) == 1;
    }

    void Setup();
    void Dispose();
    platform::ReadOnlyReactiveProperty<bool> IsPurchased() const { return isPurchased_.AsReadOnly(); }
    // Read again on each call: the trophy road loads the features of earlier games after this Setup.
    platform::ReadOnlyReactiveProperty<bool> CanBeShown() const;
    // The grant: owned from now on; a second one changes nothing.
    void PurchaseDoubleRent();

  private:
    void UpdateCanBeShown() const;

    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    platform::ReactiveProperty<bool> isPurchased_{false};
    mutable platform::ReactiveProperty<bool> canBeShown_{false};
    platform::Subscription featureUnlock_;
    static inline DoubleRentController* instance_ = nullptr;
};

}  // namespace hw::work

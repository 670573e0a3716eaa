/*
 * Keeps two reactive values, owned and offerable, in step with the stored purchase flag and the
 * trophy road. Setup loads both and, while the offer is still locked, waits for the unlock; the
 * purchase writes the store first and then updates the values.
 */
#include "work/DoubleRentController.h"

#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "progression/TrophyRoadController.h"

namespace hw::work {

using core::TrophyRoadUnlockFeatureType;

DoubleRentController::DoubleRentController(std::shared_ptr<progression::TrophyRoadController> trophyRoad)
    : trophyRoad_(std::move(trophyRoad)) {
    instance_ = this;
}

DoubleRentController::~DoubleRentController() {
    // The callback captures this, so the wait must end with the object.
    featureUnlock_.Dispose();
    if (instance_ == this) instance_ = nullptr;
}

void DoubleRentController::Setup() {
    isPurchased_.SetValue(IsDoubleRentIncomePurchased());
    UpdateCanBeShown();
    featureUnlock_.Dispose();
    // An owner needs no wait: the offer would stay hidden after the unlock too.
    if (!canBeShown_.Value() && !isPurchased_.Value() && trophyRoad_)
        featureUnlock_ = trophyRoad_->WaitFeatureUnlockObservable(TrophyRoadUnlockFeatureType::Locations)
                             .Subscribe([this](bool open) {
                                 if (open) UpdateCanBeShown();
                             });
    core::IdleController::Setup();
}

void DoubleRentController::Dispose() {
    featureUnlock_.Dispose();
    core::IdleController::Dispose();
}

platform::ReadOnlyReactiveProperty<bool> DoubleRentController::CanBeShown() const {
    // A const getter that writes: canBeShown_ is mutable for this.
    UpdateCanBeShown();
    return canBeShown_.AsReadOnly();
}

void DoubleRentController::UpdateCanBeShown() const {
    canBeShown_.SetValue(!IsDoubleRentIncomePurchased() && trophyRoad_ &&
                         trophyRoad_->IsFeatureUnlocked(TrophyRoadUnlockFeatureType::Locations));
}

void DoubleRentController::PurchaseDoubleRent() {
    if (IsDoubleRentIncomePurchased()) return;
    // Saved at once: a purchase is not lost to a crash before the next save.
    platform::Preferences& prefs = platform::Preferences::Current();
    prefs.SetInt(kPurchasedKey, 1);
    prefs.Save();
    isPurchased_.SetValue(true);
    UpdateCanBeShown();
}

}  // namespace hw::work

/*
 * Derives from a saved purchase flag whether the offer may be shown. Setup loads the flag, then
 * combines it with the shop's unlock and the initialized state; SetPurchased changes the flag, and
 * that subscription then withdraws the offer. CanBeShown works the same condition out afresh
 * before it hands out the property.
 */
#include "work/WorkJobOfferController.h"

#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Preferences.h"
#include "progression/TrophyRoadController.h"

namespace hw::work {

WorkJobOfferController::WorkJobOfferController(std::shared_ptr<progression::TrophyRoadController> trophyRoad)
    : trophyRoad_(std::move(trophyRoad)) {
    instance_ = this;
}

WorkJobOfferController::~WorkJobOfferController() {
    // The subscription's lambda holds a bare this, so it ends before the members do.
    canBeShownSubscription_.Dispose();
    if (instance_ == this) instance_ = nullptr;
}

void WorkJobOfferController::Setup() {
    isPurchased_.SetValue(platform::Preferences::Current().GetInt(kPurchasedKey, 0) == 1);
    // Set after the flag is loaded, so whoever waits for it finds the stored purchase state.
    isInitialized_.SetValue(true);
    // Without a trophy road the shop never opens.
    platform::Observable<bool> shopOpen =
        trophyRoad_ ? trophyRoad_->WaitFeatureUnlockObservable(core::TrophyRoadUnlockFeatureType::Shop)
                    : platform::Observables::Return(false);
    // A repeated Setup replaces the earlier subscription instead of adding a second one.
    canBeShownSubscription_.Dispose();
    canBeShownSubscription_ =
        platform::Observables::CombineLatest(
            isPurchased_.AsReadOnly(), shopOpen, isInitialized_.AsReadOnly(),
            [](bool purchased, bool open, bool initialized) { return open && !purchased && initialized; })
            .Subscribe([this](bool shown) { canBeShown_.SetValue(shown); });
    core::IdleController::Setup();
}

bool WorkJobOfferController::ComputeCanBeShown() const {
    return isInitialized_.Value() && !isPurchased_.Value() && trophyRoad_ &&
           trophyRoad_->IsFeatureUnlocked(core::TrophyRoadUnlockFeatureType::Shop);
}

platform::ReadOnlyReactiveProperty<bool> WorkJobOfferController::CanBeShown() const {
    canBeShown_.SetValue(ComputeCanBeShown());
    return canBeShown_.AsReadOnly();
}

void WorkJobOfferController::Dispose() {
    canBeShownSubscription_.Dispose();
    core::IdleController::Dispose();
}

// Subscribers of isPurchased_ hear of the purchase before the store is written.
void WorkJobOfferController::SetPurchased() {
    isPurchased_.SetValue(true);
    platform::Preferences& prefs = platform::Preferences::Current();
    prefs.SetInt(kPurchasedKey, 1);
    prefs.Save();
}

}  // namespace hw::work

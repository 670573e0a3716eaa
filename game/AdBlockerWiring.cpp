/*
 * Passes the current house and the unlocking of the shop feature on to the ad blocker controller,
 * from Initialize until Dispose.
 */
#include "game/AdBlockerWiring.h"

#include <utility>

#include "core/house/HouseIndexContainer.h"
#include "progression/TrophyRoadController.h"
#include "services/ads/AdBlockerController.h"

namespace hw::game {

AdBlockerWiring::AdBlockerWiring(std::shared_ptr<services::AdBlockerController> adBlocker,
                                 std::shared_ptr<progression::TrophyRoadController> trophyRoad)
    : adBlocker_(std::move(adBlocker)), trophyRoad_(std::move(trophyRoad)) {}

void AdBlockerWiring::Initialize() {
    if (!adBlocker_) return;
    // The index counts from zero and the ad blocker's number from one: index 0 is sent as house 1.
    core::HouseIndexContainer::Instance()
        .HouseIndexReactive()
        .Subscribe([adBlocker = adBlocker_](int houseIndex) { adBlocker->SetHouseNumber(houseIndex + 1); })
        .AddTo(subscriptions_);
    if (!trophyRoad_) return;
    // This wait is not held in subscriptions_, so Dispose drops alive_ to turn a late callback
    // into a no-op.
    std::weak_ptr<bool> alive = alive_;
    trophyRoad_->WaitFeatureUnlock(core::TrophyRoadUnlockFeatureType::Shop, [alive, adBlocker = adBlocker_] {
        if (!alive.expired()) adBlocker->SetShopUnlocked(true);
    });
}

void AdBlockerWiring::Dispose() {
    subscriptions_.Clear();
    alive_.reset();
}

}  // namespace hw::game

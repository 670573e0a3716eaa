/*
 * Waits for a trophy-road step and then unlocks the shop feature. The step is held in a static
 * shared by all instances and in the preferences store: Awake reads it back and Start subscribes
 * with it, so a step set after Start counts only from the next Start.
 */
#include "progression/ShopFeatureUnlocker.h"

#include "progression/TrophyRoadController.h"
#include "progression/TrophyRoadPreferencesStore.h"

namespace hw::progression {

void ShopFeatureUnlocker::SetFeatureToWaitRemote(std::int32_t step) {
    trophyStep_ = step;
    TrophyRoadPreferencesStore().SetShopStepToWait(step);
}

void ShopFeatureUnlocker::Awake() {
    trophyStep_ = TrophyRoadPreferencesStore().GetShopStepToWait();
}

void ShopFeatureUnlocker::Start() {
    // A repeated Start ends the earlier wait before beginning a new one.
    if (subscription_) subscription_->Dispose();
    subscription_.reset();
    TrophyRoadController* trophyRoad = TrophyRoadController::Instance();
    if (!trophyRoad) return;
    subscription_ = trophyRoad->WaitForStepUnlockObservable(trophyStep_).Subscribe([](platform::Unit) {
        // Looked up again when the step is reached, as the controller seen in Start may be gone by
        // then.
        TrophyRoadController* road = TrophyRoadController::Instance();
        if (!road) return;
        road->UnlockFeature(core::TrophyRoadUnlockFeatureType::Shop);
        road->CallUnlockFeature(core::TrophyRoadUnlockFeatureType::Shop);
    });
}

void ShopFeatureUnlocker::OnDestroy() {
    if (subscription_) subscription_->Dispose();
    subscription_.reset();
}

}  // namespace hw::progression

/*
 * Passes both feature requests on to the trophy road controller.
 */
#include "game/TrophyRoadFeatures.h"

#include "progression/TrophyRoadController.h"

namespace hw::game {

bool TrophyRoadFeatures::IsFeatureUnlocked(core::TrophyRoadUnlockFeatureType feature) const {
    return trophyRoad_ && trophyRoad_->IsFeatureUnlocked(feature);
}

void TrophyRoadFeatures::WaitFeatureUnlock(core::TrophyRoadUnlockFeatureType feature,
                                           std::function<void()> callback) {
    // Without a controller the callback is dropped and never runs, in line with IsFeatureUnlocked
    // answering false.
    if (trophyRoad_) trophyRoad_->WaitFeatureUnlock(feature, std::move(callback));
}

}  // namespace hw::game

#include "progression/TrophyRoadController.h"

#include <algorithm>

namespace hw::progression {

bool TrophyRoadController::IsFeatureUnlocked(TrophyRoadUnlockFeatureType feature) const {
    return std::find(unlockedFeatures_.begin(), unlockedFeatures_.end(), feature) != unlockedFeatures_.end();
}

void TrophyRoadController::WaitFeatureUnlock(TrophyRoadUnlockFeatureType feature,
                                             std::function<void()> callback) {
    if (IsFeatureUnlocked(feature)) {
        if (callback) callback();
        return;
    }
    onFeatureUnlocked_.Where([feature](TrophyRoadUnlockFeatureType f) { return f == feature; })
        .First()
        .Subscribe([callback = std::move(callback)] {
            if (callback) callback();
        })
        .AddTo(waits_);
}

platform::Observable<bool> TrophyRoadController::WaitFeatureUnlockObservable(
    TrophyRoadUnlockFeatureType feature) const {
    if (IsFeatureUnlocked(feature)) return platform::Observables::Return(true);
    return onFeatureUnlocked_.Where([feature](TrophyRoadUnlockFeatureType f) { return f == feature; })
        .First()
        .Select([](TrophyRoadUnlockFeatureType) { return true; })
        .StartWith(false);
}

void TrophyRoadController::UnlockFeature(TrophyRoadUnlockFeatureType feature) {
    if (IsFeatureUnlocked(feature)) return;
    unlockedFeatures_.push_back(feature);
    onFeatureUnlocked_.OnNext(feature);
}

}  // namespace hw::progression

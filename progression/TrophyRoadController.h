#pragma once

#include <functional>
#include <vector>

#include "platform/runtime/Inject.h"
#include "platform/runtime/Reactive.h"
#include "progression/TrophyRoadUnlockFeatureType.h"

namespace hw::progression {

// The trophy road's feature gate: which features the player has unlocked and a stream for the wait.
// Until the road's rewards are wired in, nothing is unlocked unless UnlockFeature says so.
class TrophyRoadController {
  public:
    using Inject = platform::Deps<>;

    TrophyRoadController() { instance_ = this; }
    ~TrophyRoadController() {
        if (instance_ == this) instance_ = nullptr;
    }
    TrophyRoadController(const TrophyRoadController&) = delete;
    TrophyRoadController& operator=(const TrophyRoadController&) = delete;

    // May be absent.
    static TrophyRoadController* Instance() { return instance_; }

    void Setup() {}
    void Dispose() {}

    bool IsFeatureUnlocked(TrophyRoadUnlockFeatureType feature) const;
    // Runs the callback at once when unlocked already, otherwise once when the feature unlocks.
    void WaitFeatureUnlock(TrophyRoadUnlockFeatureType feature, std::function<void()> callback);
    // Unlocked already: true once. Otherwise false at once and true when it unlocks. Then completes.
    platform::Observable<bool> WaitFeatureUnlockObservable(TrophyRoadUnlockFeatureType feature) const;

    // The feature reward of a trophy-road step.
    void UnlockFeature(TrophyRoadUnlockFeatureType feature);

  private:
    static inline TrophyRoadController* instance_ = nullptr;

    std::vector<TrophyRoadUnlockFeatureType> unlockedFeatures_;
    platform::Subject<TrophyRoadUnlockFeatureType> onFeatureUnlocked_;
    platform::CompositeDisposable waits_;
};

}  // namespace hw::progression

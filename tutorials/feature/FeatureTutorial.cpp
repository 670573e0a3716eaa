#include "tutorials/feature/FeatureTutorial.h"

#include <utility>

#include "platform/runtime/Preferences.h"
#include "progression/TrophyRoadController.h"

namespace hw::tutorials {

using platform::Preferences;

FeatureTutorial::FeatureTutorial(std::string name, core::TrophyRoadUnlockFeatureType feature,
                                 std::string target,
                                 std::shared_ptr<progression::TrophyRoadController> trophyRoad)
    : target_(std::move(target)),
      name_(std::move(name)),
      feature_(feature),
      trophyRoad_(std::move(trophyRoad)) {}

FeatureTutorial::~FeatureTutorial() {
    if (listening_ && trophyRoad_) trophyRoad_->OnUnlockFeature().Remove(unlockListener_);
}

FeatureTutorial::State FeatureTutorial::SavedState() const {
    const int value = Preferences::Current().GetInt(StateKey(name_), NotDue);
    return value == Due || value == Done ? static_cast<State>(value) : NotDue;
}

void FeatureTutorial::SaveState(State state) const {
    Preferences& prefs = Preferences::Current();
    prefs.SetInt(StateKey(name_), state);
    prefs.Save();
}

void FeatureTutorial::SetupCheckReadiness() {
    if (SavedState() == Done) return;
    if (trophyRoad_ && !listening_) {
        listening_ = true;
        unlockListener_ =
            trophyRoad_->OnUnlockFeature().Add([this](core::TrophyRoadUnlockFeatureType unlocked) {
                if (unlocked != feature_ || SavedState() != NotDue) return;
                SaveState(Due);
                Refresh();
            });
    }
    Refresh();
}

void FeatureTutorial::Refresh() {
    if (SavedState() == Due && CanStart()) isReady_.SetValueAndForceNotify(true);
}

void FeatureTutorial::Run(std::function<void()> callback) {
    if (SavedState() == Done || !CanStart()) {
        if (callback) callback();
        return;
    }
    // Shown once: a tutorial cut off by leaving the scene does not come back.
    SaveState(Done);
    Play(std::move(callback));
}

void FeatureTutorial::Play(std::function<void()> done) {
    // The hint stays until its button is pressed or its time is up, but it holds up nothing: the turn
    // goes back at once, so the house's own events keep their pace.
    if (!target_.empty()) hint_.Show(name_, target_, nullptr);
    if (done) done();
}

}  // namespace hw::tutorials

#include "tutorials/feature/FeatureTutorial.h"

#include <utility>

#include "platform/runtime/Preferences.h"
#include "progression/TrophyRoadController.h"
#include "ui/popups/PopupManager.h"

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
    popupWatch_.Dispose();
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
    Play(std::move(callback));
}

void FeatureTutorial::Play(std::function<void()> done) {
    // The hint stays until its button is pressed or its time is up, but it holds up nothing: the turn
    // goes back at once, so the house's own events keep their pace.
    if (target_.empty()) {
        SaveState(Done);
    } else if (!hinting_) {
        hinting_ = true;
        ui::PopupManager* popups = ui::PopupManager::Instance();
        if (!popups) {
            OnPopupActive(false);
        } else {
            platform::Disposable watch =
                popups->HasActivePopup().Subscribe([this](const bool& active) { OnPopupActive(active); });
            if (hinting_) popupWatch_ = std::move(watch);
            else watch.Dispose();
        }
    }
    if (done) done();
}

void FeatureTutorial::OnPopupActive(bool active) {
    if (!hinting_) return;
    if (active) {
        // A popup opened over the hand (the button's own, when the player pressed it): the hand hides. One
        // that has pointed has been shown and is over; one still waiting for its button waits for the
        // popups to close.
        const bool shown = hint_.HoldsTheHand();
        hint_.Cancel();
        if (shown) {
            hinting_ = false;
            if (SavedState() != Done) SaveState(Done);
        }
        return;
    }
    if (hint_.IsShown()) return;
    hint_.Show(name_, target_, [this] {
        // Pressed, shown long enough, or its button is missing: either way it is not owed any more.
        hinting_ = false;
        if (SavedState() != Done) SaveState(Done);
    });
    // Shown once: once the hand has pointed, a tutorial cut off by leaving the scene does not come back.
    if (hint_.HoldsTheHand() && SavedState() != Done) SaveState(Done);
}

}  // namespace hw::tutorials

#include "tutorials/feature/FeatureTutorial.h"

#include <utility>

#include "core/events/IGraphActivity.h"
#include "life/hudflow/HudFree.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Preferences.h"
#include "progression/TrophyRoadController.h"
#include "services/ads/RewardVideoController.h"
#include "ui/popups/PopupManager.h"

namespace hw::tutorials {

using platform::Preferences;

platform::Disposable HudSources::WatchFree(std::function<void(bool)> onFree, const bool& keep) const {
    platform::Disposable watch =
        life::HudFree(graphs.get(), rewardVideo.get(), ui::PopupManager::Instance())
            .Subscribe([onFree = std::move(onFree)](const bool& free) { onFree(free); });
    if (!keep) watch.Dispose();
    return watch;
}

FeatureTutorial::FeatureTutorial(std::string name, core::TrophyRoadUnlockFeatureType feature,
                                 std::string target,
                                 std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                                 HudSources hud)
    : target_(std::move(target)),
      hud_(std::move(hud)),
      name_(std::move(name)),
      feature_(feature),
      trophyRoad_(std::move(trophyRoad)) {}

FeatureTutorial::~FeatureTutorial() {
    hudWatch_.Dispose();
    coverEnd_.Dispose();
    if (listening_ && trophyRoad_) trophyRoad_->OnUnlockFeature().Remove(unlockListener_);
}

FeatureTutorial::State FeatureTutorial::SavedState(const std::string& name) {
    const int value = Preferences::Current().GetInt(StateKey(name), NotDue);
    return value == Due || value == Done ? static_cast<State>(value) : NotDue;
}

void FeatureTutorial::SaveState(const std::string& name, State state) {
    Preferences& prefs = Preferences::Current();
    prefs.SetInt(StateKey(name), state);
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
    if (target_.empty())
        SaveState(Done);
    else
        StartHint();
    if (done) done();
}

void FeatureTutorial::StartHint() {
    if (hinting_) return;
    hinting_ = true;
    hudWatch_ = hud_.WatchFree([this](bool free) { OnHudFree(free); }, hinting_);
}

void FeatureTutorial::StopHint() {
    if (!hinting_) return;
    hint_.Cancel();
    EndHint();
}

void FeatureTutorial::ShowHint(HandHint::Callback done) {
    hint_.Show(name_, target_, std::move(done));
}

void FeatureTutorial::OnHudFree(bool free) {
    if (!hinting_) return;
    if (!free) {
        // An event, a video or a popup came over the hand: the hand hides. One still waiting for its
        // button waits for the screen to be free again. One that has pointed has been shown and is over,
        // at the end of this frame: the popup may be the button's own, opened by the press the hint has
        // not heard yet (the button's listeners come first).
        if (!hint_.HoldsTheHand()) {
            hint_.Cancel();
            return;
        }
        hint_.Withdraw();
        coverEnd_ = platform::Observables::EveryLateUpdate().Subscribe([this](const std::int64_t&) {
            coverEnd_.Dispose();
            StopHint();
        });
        return;
    }
    if (hint_.IsShown()) return;
    ShowHint([this] {
        // Pressed, shown long enough, or its target is missing: either way it is not owed any more.
        EndHint();
        if (hint_.WasPressed()) OnHintPressed();
    });
    // Shown once: once the hand has pointed, a tutorial cut off by leaving the scene does not come back.
    if (hint_.HoldsTheHand() && SavedState() != Done) SaveState(Done);
}

void FeatureTutorial::EndHint() {
    hinting_ = false;
    if (SavedState() != Done) SaveState(Done);
}

}  // namespace hw::tutorials

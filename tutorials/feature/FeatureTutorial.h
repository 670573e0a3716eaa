#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "life/hudflow/IHouseFlowTutorial.h"
#include "platform/engine/EngineEvent.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/ReactiveProperty.h"
#include "tutorials/feature/HandHint.h"

namespace hw::core {
class IGraphActivity;
}
namespace hw::progression {
class TrophyRoadController;
}
namespace hw::services {
class RewardVideoController;
}

namespace hw::tutorials {

// What keeps the screen from a tutorial's hand: a scripted event and a rewarded video (the popups come
// from the popup manager of the scene).
struct HudSources {
    std::shared_ptr<core::IGraphActivity> graphs;
    std::shared_ptr<services::RewardVideoController> rewardVideo;

    // Tells whether the screen is free, at once and at each change. The first answer may already end
    // what watches: the watch is kept only while `keep` still holds after it.
    platform::Disposable WatchFree(std::function<void(bool)> onFree, const bool& keep) const;
};

// A feature tutorial that introduces its feature once, when the trophy road opens it: the hand points at
// the feature's HUD button until it is pressed (or has been shown long enough). The hand never stands
// over a scripted event, a rewarded video or a popup: it waits while one is on screen and shows once the
// screen is free; one that starts over the hand hides it and ends the tutorial. Its state is kept under
// "Tutorial_{Name}_Done": 1 from the unlock (so a restart before it was really shown still shows it), 2
// once the hand has pointed (or its button turned out missing).
class FeatureTutorial : public life::IHouseFlowTutorial {
  public:
    enum State : int { NotDue = 0, Due = 1, Done = 2 };

    FeatureTutorial(std::string name, core::TrophyRoadUnlockFeatureType feature, std::string target,
                    std::shared_ptr<progression::TrophyRoadController> trophyRoad, HudSources hud = {});
    ~FeatureTutorial() override;
    FeatureTutorial(const FeatureTutorial&) = delete;
    FeatureTutorial& operator=(const FeatureTutorial&) = delete;

    static std::string StateKey(const std::string& name) { return "Tutorial_" + name + "_Done"; }
    static State SavedState(const std::string& name);
    static void SaveState(const std::string& name, State state);

    platform::ReactiveProperty<bool>& IsReady() override { return isReady_; }
    void SetupCheckReadiness() override;
    void Run(std::function<void()> callback) override;

    const std::string& Name() const { return name_; }
    State SavedState() const { return SavedState(name_); }
    // Whether its hand points at the feature's button now.
    bool IsHintShown() const { return hint_.HoldsTheHand(); }

  protected:
    // Whether the tutorial may start now; a tutorial that may not stays due and is looked at again when
    // the scheduler asks.
    virtual bool CanStart() const { return true; }
    // What the tutorial shows; the default points at the target button, when there is one, and hands the
    // turn back at once.
    virtual void Play(std::function<void()> done);
    // Where the hand points once the screen is free; the default is the target button.
    virtual void ShowHint(HandHint::Callback done);
    // The player pressed the button the hand pointed at.
    virtual void OnHintPressed() {}
    // Waits for the screen to be free and shows the hint; an event, a video or a popup over the hand
    // ends it.
    void StartHint();
    // Hides the hand and ends the hint at once (what it pointed at is gone).
    void StopHint();
    void SaveState(State state) const { SaveState(name_, state); }

    HandHint hint_;
    std::string target_;
    HudSources hud_;

  private:
    void Refresh();
    void OnHudFree(bool free);
    void EndHint();

    bool hinting_ = false;
    platform::Disposable hudWatch_;
    platform::Disposable coverEnd_;

    std::string name_;
    core::TrophyRoadUnlockFeatureType feature_;
    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    platform::ReactiveProperty<bool> isReady_{false};
    platform::EngineEvent<core::TrophyRoadUnlockFeatureType>::Id unlockListener_ = 0;
    bool listening_ = false;
};

}  // namespace hw::tutorials

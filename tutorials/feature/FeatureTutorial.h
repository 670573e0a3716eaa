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

namespace hw::progression {
class TrophyRoadController;
}

namespace hw::tutorials {

// A feature tutorial that introduces its feature once, when the trophy road opens it: the hand points at
// the feature's HUD button until it is pressed (or has been shown long enough). The hand never stands
// over a popup: it waits while one is up and shows once the popups are closed; one that opens over the
// hand hides it and ends the tutorial. Its state is kept under "Tutorial_{Name}_Done": 1 from the unlock (so a restart before it
// was really shown still shows it), 2 once the hand has pointed (or its button turned out missing).
class FeatureTutorial : public life::IHouseFlowTutorial {
  public:
    enum State : int { NotDue = 0, Due = 1, Done = 2 };

    FeatureTutorial(std::string name, core::TrophyRoadUnlockFeatureType feature, std::string target,
                    std::shared_ptr<progression::TrophyRoadController> trophyRoad);
    ~FeatureTutorial() override;
    FeatureTutorial(const FeatureTutorial&) = delete;
    FeatureTutorial& operator=(const FeatureTutorial&) = delete;

    static std::string StateKey(const std::string& name) { return "Tutorial_" + name + "_Done"; }

    platform::ReactiveProperty<bool>& IsReady() override { return isReady_; }
    void SetupCheckReadiness() override;
    void Run(std::function<void()> callback) override;

    const std::string& Name() const { return name_; }
    State SavedState() const;
    // Whether its hand points at the feature's button now.
    bool IsHintShown() const { return hint_.HoldsTheHand(); }

  protected:
    // Whether the tutorial may start now; a tutorial that may not stays due and is looked at again when
    // the scheduler asks.
    virtual bool CanStart() const { return true; }
    // What the tutorial shows; the default points at the target button, when there is one, and hands the
    // turn back at once.
    virtual void Play(std::function<void()> done);

    HandHint hint_;
    std::string target_;

  private:
    void SaveState(State state) const;
    void Refresh();
    void OnPopupActive(bool active);

    bool hinting_ = false;
    platform::Disposable popupWatch_;

    std::string name_;
    core::TrophyRoadUnlockFeatureType feature_;
    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    platform::ReactiveProperty<bool> isReady_{false};
    platform::EngineEvent<core::TrophyRoadUnlockFeatureType>::Id unlockListener_ = 0;
    bool listening_ = false;
};

}  // namespace hw::tutorials

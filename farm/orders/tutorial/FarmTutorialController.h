#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "farm/orders/tutorial/IFarmTutorialRunner.h"
#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Task.h"

namespace hw::platform {
class IObjectResolver;
}
namespace hw::farm {

class FarmTutorialToolkit;
class IFarmTutorialInterstitialGate;

// One phase of the farm tutorial. Run calls onPhaseComplete exactly once: when the step is done, when its
// waits ran out, or at once when it cannot run.
class IFarmTutorialPhaseStep {
  public:
    virtual ~IFarmTutorialPhaseStep() = default;
    virtual FarmTutorialPhase Phase() const = 0;
    virtual void Run(std::function<void()> onPhaseComplete) = 0;
};

// Every wait of a tutorial step: until the condition holds or the real time runs out, whichever is first
// (the caller cannot tell which). The condition is asked before the first frame passes.
namespace FarmTutorialTimeout {
platform::Task<> WaitUntilAsync(std::function<bool()> condition, platform::TimeSpan timeout,
                                platform::CancellationToken token = {});
}

// Plays the step of the saved phase and, when it reports, saves the next phase by the tutorial's table and
// plays that, until the tutorial is completed; interstitials stay blocked and the HUD reduced meanwhile.
// The steps are looked up on the first run: several of them use the orders, which ask the runner whether
// the tutorial is over.
class FarmTutorialController final : public IFarmTutorialRunner, public platform::IDisposable {
  public:
    using Inject =
        platform::Deps<platform::IObjectResolver, FarmTutorialToolkit, IFarmTutorialInterstitialGate>;
    FarmTutorialController(std::shared_ptr<platform::IObjectResolver> resolver,
                           std::shared_ptr<FarmTutorialToolkit> toolkit,
                           std::shared_ptr<IFarmTutorialInterstitialGate> interstitialGate);
    // The steps given at once (tests).
    FarmTutorialController(std::vector<std::shared_ptr<IFarmTutorialPhaseStep>> steps,
                           std::shared_ptr<FarmTutorialToolkit> toolkit,
                           std::shared_ptr<IFarmTutorialInterstitialGate> interstitialGate);

    void Run(std::function<void()> onComplete) override;
    // Lets go of the steps (which use the orders, which hold the runner) as the farm's scope ends.
    void Dispose() override;
    // The callback of the last Run, for a step that starts the runner again.
    const std::function<void()>& RootOnComplete() const { return rootOnComplete_; }

    // The phase after a completed one: 0→1, 1→3, 2→10, 3→4 … 8→9, anything above 8 → Completed.
    static FarmTutorialPhase NextPhase(FarmTutorialPhase completed);
    // Saves NextPhase(current).
    static void AdvancePhase(FarmTutorialPhase current);

  private:
    const std::vector<std::shared_ptr<IFarmTutorialPhaseStep>>& Steps();
    void OnPhaseComplete(FarmTutorialPhase current, std::function<void()> onComplete);

    std::shared_ptr<platform::IObjectResolver> resolver_;
    std::vector<std::shared_ptr<IFarmTutorialPhaseStep>> phaseSteps_;
    bool stepsResolved_ = false;
    std::shared_ptr<FarmTutorialToolkit> toolkit_;
    std::shared_ptr<IFarmTutorialInterstitialGate> interstitialGate_;
    std::function<void()> rootOnComplete_;
};

}  // namespace hw::farm

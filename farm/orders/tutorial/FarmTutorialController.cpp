/*
 * Drives the farm tutorial from a saved phase. Run reads the phase, starts the first step that
 * plays it and returns; when the step reports back, OnPhaseComplete saves the following phase and
 * enters Run again. Progress is saved by whole phases, so an interrupted tutorial resumes at the
 * start of the saved one. Steps are kept sorted by phase, and their waits can use the polling
 * helper with a time limit.
 */
#include "farm/orders/tutorial/FarmTutorialController.h"

#include <algorithm>
#include <array>

#include "farm/orders/tutorial/FarmTutorialInterstitialGate.h"
#include "farm/orders/tutorial/FarmTutorialToolkit.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/IObjectResolver.h"

namespace hw::farm {

// Polls once per frame against the real-time clock. With a limit of 2 seconds begun at 10.0, it
// ends on the first frame where the clock reads 12.0 or more. A zero limit asks the condition once
// and returns without waiting a frame; an empty condition makes it a plain delay.
platform::Task<> FarmTutorialTimeout::WaitUntilAsync(std::function<bool()> condition,
                                                     platform::TimeSpan timeout,
                                                     platform::CancellationToken token) {
    const double start = platform::FrameLoop::Main().RealtimeSinceStartup();
    const double seconds = timeout.TotalSeconds();
    while (true) {
        if (condition && condition()) co_return;
        if (platform::FrameLoop::Main().RealtimeSinceStartup() - start >= seconds) co_return;
        {
            platform::Task<> wait1 = platform::NextFrame(token);
            co_await wait1;
        }
    }
}

FarmTutorialController::FarmTutorialController(
    std::shared_ptr<platform::IObjectResolver> resolver, std::shared_ptr<FarmTutorialToolkit> toolkit,
    std::shared_ptr<IFarmTutorialInterstitialGate> interstitialGate)
    : resolver_(std::move(resolver)),
      toolkit_(std::move(toolkit)),
      interstitialGate_(std::move(interstitialGate)) {}

FarmTutorialController::FarmTutorialController(
    std::vector<std::shared_ptr<IFarmTutorialPhaseStep>> steps, std::shared_ptr<FarmTutorialToolkit> toolkit,
    std::shared_ptr<IFarmTutorialInterstitialGate> interstitialGate)
    : phaseSteps_(std::move(steps)),
      stepsResolved_(true),
      toolkit_(std::move(toolkit)),
      interstitialGate_(std::move(interstitialGate)) {
    // The comparison dereferences the entries, so the list passed in must hold no null steps;
    // unlike the resolved list, it is not filtered.
    std::stable_sort(phaseSteps_.begin(), phaseSteps_.end(),
                     [](const auto& a, const auto& b) { return a->Phase() < b->Phase(); });
}

const std::vector<std::shared_ptr<IFarmTutorialPhaseStep>>& FarmTutorialController::Steps() {
    if (!stepsResolved_) {
        // Set before resolving, so a call that comes back here while the steps are being built
        // gets the still empty list instead of resolving again.
        stepsResolved_ = true;
        if (resolver_) phaseSteps_ = resolver_->ResolveAll<IFarmTutorialPhaseStep>();
        std::erase(phaseSteps_, nullptr);
        std::stable_sort(phaseSteps_.begin(), phaseSteps_.end(),
                         [](const auto& a, const auto& b) { return a->Phase() < b->Phase(); });
        // The resolver is needed for this one lookup only, so the reference is let go.
        resolver_.reset();
    }
    return phaseSteps_;
}

void FarmTutorialController::Dispose() {
    phaseSteps_.clear();
    // Marks the emptied list as final, so a later Steps() does not ask for the steps again.
    stepsResolved_ = true;
    resolver_.reset();
    rootOnComplete_ = nullptr;
}

FarmTutorialPhase FarmTutorialController::NextPhase(FarmTutorialPhase completed) {
    using P = FarmTutorialPhase;
    // Indexed by the number of the completed phase, so the entries must keep the enum's order.
    // Entry 2 is Completed: a saved phase 2 ends the tutorial instead of leading on to 3.
    static constexpr std::array<P, 9> kNext = {P::Phase1FirstOrder,
                                               P::Phase3Part1OrderFulfillment,
                                               P::Completed,
                                               P::Phase3Part2DeliveryCollection,
                                               P::Phase4Part1Replanting,
                                               P::Phase4Part2TimeSkip,
                                               P::Phase5SellHarvestGrantPotato,
                                               P::Phase6SellHarvestBarnAndSell,
                                               P::Phase7Conclusion};
    const auto index = static_cast<std::int32_t>(completed);
    // Phase 9 follows 8 but has no entry of its own: 9 is not below the table's size of 9, so it
    // gives Completed. Negative numbers end the same way.
    if (index < 0 || index >= static_cast<std::int32_t>(kNext.size())) return P::Completed;
    return kNext[static_cast<std::size_t>(index)];
}

void FarmTutorialController::AdvancePhase(FarmTutorialPhase current) {
    FarmTutorialPersistence::SetPhase(NextPhase(current));
}

// Loops only to move from NotStarted to the first phase; the other paths return. A tutorial
// already completed unblocks interstitials and calls back without touching the HUD.
void FarmTutorialController::Run(std::function<void()> onComplete) {
    rootOnComplete_ = onComplete;
    while (true) {
        const FarmTutorialPhase current = FarmTutorialPersistence::GetPhase();
        if (current == FarmTutorialPhase::Completed) {
            if (interstitialGate_) interstitialGate_->SetBlocking(false);
            if (onComplete) onComplete();
            return;
        }
        if (interstitialGate_) interstitialGate_->SetBlocking(true);
        if (current == FarmTutorialPhase::NotStarted) {
            FarmTutorialPersistence::SetPhase(FarmTutorialPhase::Phase1FirstOrder);
            continue;
        }
        if (toolkit_) toolkit_->ReduceHud();
        for (const auto& step : Steps())
            if (step->Phase() == current) {
                // The step may report before its Run returns, which enters this method again from
                // inside the call. Returning straight afterwards keeps the loop from going on over
                // the steps.
                step->Run([this, current, onComplete] { OnPhaseComplete(current, onComplete); });
                return;
            }
        // No step plays this phase: the tutorial ends here.
        FarmTutorialPersistence::SetPhase(FarmTutorialPhase::Completed);
        if (interstitialGate_) interstitialGate_->SetBlocking(false);
        if (toolkit_) toolkit_->RestoreHud(false);
        if (onComplete) onComplete();
        return;
    }
}

// Reads the phase back after saving it, so the decision to go on rests on what is stored. Only the
// last phase falls through to the unblocking, the HUD and the callback.
void FarmTutorialController::OnPhaseComplete(FarmTutorialPhase current, std::function<void()> onComplete) {
    AdvancePhase(current);
    if (FarmTutorialPersistence::GetPhase() != FarmTutorialPhase::Completed)
        return Run(std::move(onComplete));
    if (interstitialGate_) interstitialGate_->SetBlocking(false);
    // Passes true after a phase was played to its end, whereas Run passes false when it finds no
    // step for the phase.
    if (toolkit_) toolkit_->RestoreHud(true);
    if (onComplete) onComplete();
}

}  // namespace hw::farm

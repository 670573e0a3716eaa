/*
 * Runs the arrival on the farm as one detached coroutine: an optional readiness wait, the reveal,
 * a polling wait and then the carousels. Start launches it with a token from cts_, and the
 * destructor cancels that token.
 */
#include "farm/orders/shell/entry/FarmTransitionRevealEntryPoint.h"

#include "core/loading/ILoadingSessionIntent.h"
#include "core/loading/ISceneTransitionReveal.h"
#include "farm/orders/shell/entry/FarmIntroPersistence.h"
#include "farm/orders/shell/entry/FarmSceneReadiness.h"
#include "platform/runtime/Task.h"

namespace hw::farm {

namespace {

// Everything is taken by value so that the coroutine frame owns its copies: it resumes long after
// Start has returned and must not lean on the entry point's members.
platform::Task<> Reveal(std::shared_ptr<IFarmSceneReadiness> readiness,
                        std::shared_ptr<core::ILoadingSessionIntent> intent,
                        std::shared_ptr<core::ISceneTransitionReveal> reveal, FarmTutorialRunners tutorial,
                        FarmPromoCarousels carousels, platform::CancellationToken token) {
    if (intent && intent->RevealPendingAfterLoad() && readiness) {
        platform::Task<> ready = readiness->WaitReadyAsync(token);
        co_await ready;
    }
    if (reveal) {
        platform::Task<> shown = reveal->RevealIfPendingAsync(token);
        co_await shown;
    }
    // Tested before the first pause, so a player with both already done goes straight on.
    // Otherwise a change is noticed at the next check, about 0.25 scaled seconds later.
    while (!FarmIntroPersistence::HasCompletedIntro() || !IsFarmTutorialDone(tutorial)) {
        platform::Task<> pause =
            platform::Delay(FarmTransitionRevealEntryPoint::kPollSeconds, platform::DelayType::Scaled, token);
        co_await pause;
    }
    for (const auto& carousel : carousels)
        if (carousel) carousel->TryTriggerCarousel();
}

}  // namespace

FarmTransitionRevealEntryPoint::FarmTransitionRevealEntryPoint(
    std::shared_ptr<IFarmSceneReadiness> readiness, std::shared_ptr<core::ILoadingSessionIntent> intent,
    std::shared_ptr<core::ISceneTransitionReveal> reveal, FarmTutorialRunners tutorial,
    FarmPromoCarousels carousels)
    : readiness_(std::move(readiness)),
      intent_(std::move(intent)),
      reveal_(std::move(reveal)),
      tutorial_(std::move(tutorial)),
      carousels_(std::move(carousels)) {}

FarmTransitionRevealEntryPoint::~FarmTransitionRevealEntryPoint() {
    // The coroutine was forgotten at launch, so the token is this object's only hold on it.
    cts_.Cancel();
}

void FarmTransitionRevealEntryPoint::Start() {
    Reveal(readiness_, intent_, reveal_, tutorial_, carousels_, cts_.Token()).Forget();
}

}  // namespace hw::farm

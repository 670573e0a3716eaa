/*
 * Completes the pet's stay when a randomly drawn time has passed.
 */
#include "house/settings/PetChillAction.h"

#include "platform/runtime/Observables.h"
#include "platform/runtime/Random.h"

namespace hw::house {

void PetChillAction::Activate() {
    timerDisposable_.Dispose();
    const float seconds = platform::Random::Range(minMaxChillTime.x, minMaxChillTime.y);
    timerDisposable_ =
        platform::Observables::Timer(seconds).Subscribe([this](platform::Unit) { Complete(); });
}

void PetChillAction::Dispose() {
    // The timer's handler holds a bare this, so it must be stopped before the spot is freed or
    // destroyed; otherwise it could end a later pet's stay.
    timerDisposable_.Dispose();
    BasePetAction::Dispose();
}

}  // namespace hw::house

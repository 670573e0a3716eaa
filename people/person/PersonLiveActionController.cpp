#include "people/person/PersonLiveActionController.h"

#include <utility>

#include "people/person/Person.h"
#include "people/person/PersonMovementController.h"
#include "platform/runtime/Observables.h"

namespace hw::people {

PersonLiveActionController::~PersonLiveActionController() {
    durationTimer_.Dispose();
}

void PersonLiveActionController::OnDestroy() {
    ++run_;
    durationTimer_.Dispose();
}

void PersonLiveActionController::DoAction(BaseLiveAction* liveAction, bool allowTeleport, float duration,
                                          std::function<void()> callback, float remainDuration) {
    StopCurrentLiveAction();
    if (!liveAction) return;
    const unsigned run = ++run_;
    running_ = Running{liveAction, allowTeleport, remainDuration > 0 ? remainDuration : duration,
                       std::move(callback), true};
    liveAction->ActivateAndPrepareToMove(person_);
    currentAction_.SetValue(liveAction);

    platform::Vector3 position;
    platform::Quaternion rotation;
    auto* movement = person_ ? person_->GetPersonController<PersonMovementController>() : nullptr;
    if (movement && liveAction->TryGetMovePose(position, rotation)) {
        movement->Move(allowTeleport, position, rotation, [this, run] { Perform(run); });
    } else {
        Perform(run);
    }
}

void PersonLiveActionController::Perform(unsigned run) {
    if (run != run_ || !running_.action) return;
    running_.action->SetActionState(ActionState::Active);
    running_.isComing = false;
    if (running_.seconds <= 0) {
        Complete(run);
        return;
    }
    durationTimer_.Dispose();
    durationTimer_ = platform::Observables::Timer(running_.seconds).Subscribe([this, run](platform::Unit) {
        Complete(run);
    });
}

void PersonLiveActionController::Complete(unsigned run) {
    if (run != run_ || !running_.action) return;
    ++run_;
    durationTimer_.Dispose();
    Running done = std::exchange(running_, Running{});
    done.action->Release(ActionState::Completed);
    currentAction_.SetValue(nullptr);
    if (done.callback) done.callback();
}

void PersonLiveActionController::Halt(ActionState releasedAs) {
    ++run_;
    durationTimer_.Dispose();
    Running stopped = std::exchange(running_, Running{});
    if (!stopped.action) return;
    // Only a walk of the action is stopped; others may move the person meanwhile (scripted events).
    if (stopped.isComing)
        if (auto* movement = person_ ? person_->GetPersonController<PersonMovementController>() : nullptr)
            movement->Dispose();
    stopped.action->Release(releasedAs);
    currentAction_.SetValue(nullptr);
}

void PersonLiveActionController::StopCurrentLiveAction() {
    isInHouseSimulation_ = false;
    Halt(ActionState::Available);
}

void PersonLiveActionController::SimulateHouseActions() {
    Halt(ActionState::Available);
    isInHouseSimulation_ = true;
}

}  // namespace hw::people

/*
 * Runs one live action at a time for a person: walk to its pose, hold it for a duration, release
 * it, call back. DoAction starts a run, Perform begins the timed part after the walk, and Complete
 * finishes it, while Halt ends it early without the callback. Each start and end changes run_, so
 * a walk or timer left over from an earlier run finds another number and does nothing.
 */
#include "people/PersonLiveActionController.h"

#include <algorithm>
#include <utility>

#include "people/Person.h"
#include "people/PersonMovementController.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Observables.h"

namespace hw::people {

namespace {

double Now() {
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    return loop ? loop->Time() : 0.0;
}

}  // namespace

PersonLiveActionController::~PersonLiveActionController() {
    durationTimer_.Dispose();
}

void PersonLiveActionController::OnDestroy() {
    // Makes a walk callback still pending do nothing; the running action is neither released nor
    // called back here.
    ++run_;
    durationTimer_.Dispose();
}

void PersonLiveActionController::DoAction(BaseLiveAction* liveAction, bool allowTeleport, float duration,
                                          std::function<void()> callback, float remainDuration) {
    StopCurrentLiveAction();
    if (!liveAction) return;
    const unsigned run = ++run_;
    // A positive remainDuration wins: 30 with a remainder of 12 runs 12 seconds, with 0 it runs
    // 30. The final -1 means not yet performing.
    running_ = Running{liveAction, allowTeleport, remainDuration > 0 ? remainDuration : duration,
                       std::move(callback), -1};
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
    running_.activeSince = Now();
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
    // Emptied before the callback, which comes last so that it can start another action without
    // this cleanup wiping it.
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
    if (stopped.activeSince < 0)
        if (auto* movement = person_ ? person_->GetPersonController<PersonMovementController>() : nullptr)
            movement->Dispose();
    stopped.action->Release(releasedAs);
    currentAction_.SetValue(nullptr);
}

void PersonLiveActionController::StopCurrentLiveAction() {
    isInHouseSimulation_ = false;
    Halt(ActionState::Available);
}

void PersonLiveActionController::PauseCurrentAction() {
    if (running_.action) {
        // A copy, callback included, because Halt empties running_ below.
        auto kept = std::make_unique<Running>(running_);
        // Only performing time is deducted: 10 seconds begun at 100 and paused at 104 leave 6,
        // while a pause during the walk keeps all 10.
        if (kept->activeSince >= 0)
            kept->seconds = std::max(0.0f, kept->seconds - static_cast<float>(Now() - kept->activeSince));
        kept->activeSince = -1;
        paused_ = std::move(kept);
    }
    isInHouseSimulation_ = false;
    Halt(ActionState::Paused);
}

void PersonLiveActionController::ClearPausedAction() {
    paused_.reset();
}

void PersonLiveActionController::TrySimulateActionAfterPause() {
    // Taken out first, so a paused action resumes once; it walks to its pose again.
    if (std::unique_ptr<Running> paused = std::move(paused_)) {
        DoAction(paused->action, paused->allowTeleport, paused->seconds, std::move(paused->callback));
        return;
    }
    SimulateHouseActions();
}

void PersonLiveActionController::SimulateHouseActions() {
    Halt(ActionState::Available);
    isInHouseSimulation_ = true;
}

}  // namespace hw::people

/*
 * Two coroutines drive the person: one works at growing plots, the other strolls between idle
 * points. Each full turn picks a random target, waits for the walk, waits for the animation and
 * then gives up a frame. The loops hold the shared state and a weak person instead of their
 * controller, so the controller may be destroyed while a loop is suspended; the loop sees alive
 * cleared at its next check and ends. Run does nothing while running or stopped is set, so after a
 * Stop, Resume has to come before a new run.
 */
#include "farm/orders/shell/people/FarmWorkControllers.h"

#include "farm/fields/plots/FarmPlotsService.h"
#include "farm/orders/shell/people/FarmIdlePoints.h"
#include "farm/orders/shell/people/ICharacterWorkPoint.h"
#include "people/person/Person.h"
#include "people/person/PersonAnimationController.h"
#include "people/person/PersonMovementController.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Task.h"

namespace hw::farm {

namespace {

using people::PersonAnimationType;

// One walk or animation waited for: done when it calls back, the loop stops or the condition fails.
platform::Task<> WaitForAction(std::shared_ptr<FarmLoopState> state, std::function<bool()> stillWanted) {
    // Polls the flags instead of relying on the callback alone, so a walk or animation that is cut
    // off and never calls back cannot hold the loop once it is stopped or its target is no longer
    // wanted.
    platform::Task<> wait = platform::WaitUntil([state, stillWanted] {
        return !state->alive || state->actionCompleted || state->stopped || !stillWanted();
    });
    co_await wait;
}

void StopPerson(people::Person* person) {
    if (!person) return;
    // The two controllers are handled separately, so a person lacking one is still stopped through
    // the other.
    if (auto* movement = person->GetPersonController<people::PersonMovementController>()) movement->Dispose();
    if (auto* animation = person->GetPersonController<people::PersonAnimationController>())
        animation->PlayAnimation(PersonAnimationType::Idle, FarmWorkController::kFade);
}

template <class T>
const T& PickAtRandom(const std::vector<T>& items) {
    // Needs a non-empty list. WorkLoop leaves when no point is valid, the constructor fills an
    // empty animation list, and IdleLoop tests its points in the loop condition.
    return items[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(items.size())))];
}

// Everything is taken by value, because the coroutine goes on after the call that started it has
// returned and references to its arguments would dangle.
platform::Task<> WorkLoop(platform::WeakRef<people::Person> person, std::shared_ptr<FarmPlotsService> plots,
                          std::vector<PersonAnimationType> animations, std::shared_ptr<FarmLoopState> state,
                          std::shared_ptr<ICharacterWorkPoint*> current, std::function<void()> onNoWork) {
    std::vector<ICharacterWorkPoint*> growing, valid;
    auto forget = [current] { *current = nullptr; };
    // The pointer is shared with Stop, which sets it to null from outside, so it is tested before
    // the point is asked.
    auto stillValid = [current] { return *current && (*current)->IsStillValid(); };
    while (state->alive && !state->stopped) {
        // Fetched again on each turn, since the person may have been destroyed while the loop was
        // suspended.
        people::Person* who = person.Get();
        auto* movement = who ? who->GetPersonController<people::PersonMovementController>() : nullptr;
        auto* animation = who ? who->GetPersonController<people::PersonAnimationController>() : nullptr;
        if (!movement || !animation || !plots) break;
        plots->GetGrowingWorkPointsNonAlloc(growing);
        valid.clear();
        for (ICharacterWorkPoint* point : growing)
            if (point && point->IsStillValid()) valid.push_back(point);
        if (valid.empty()) break;
        *current = PickAtRandom(valid);
        platform::Transform* target = (*current)->GetWorkPoint();
        if (!target) {
            forget();
            // Nothing has been awaited yet on this turn; without the frame's pause a point that
            // has no transform could be picked over and over without ever yielding.
            co_await platform::NextFrame();
            continue;
        }
        // Cleared before Move, not after: a walk that completes inside the call sets the flag at
        // once, and a later reset would lose it and leave the loop waiting.
        state->actionCompleted = false;
        movement->Move(false, target->position(), target->rotation(),
                       [state] { state->actionCompleted = true; });
        platform::Task<> walked = WaitForAction(state, stillValid);
        co_await walked;
        // Tested ahead of the point, because Stop has already put the person in the idle pose and
        // no work animation may start over it.
        if (!state->alive || state->stopped) break;
        // The wait also ends when the point turns invalid on the way; the loop then chooses again
        // without playing an animation at a plot that is done.
        if (!stillValid()) {
            forget();
            continue;
        }
        state->actionCompleted = false;
        animation->PlayAnimation(PickAtRandom(animations), FarmWorkController::kFade,
                                 [state] { state->actionCompleted = true; });
        platform::Task<> worked = WaitForAction(state, stillValid);
        co_await worked;
        if (!state->alive || state->stopped) break;
        // Only an animation cut short by its point turning invalid is faded to idle, so the person
        // does not go on working at nothing.
        if (!stillValid()) animation->PlayAnimation(PersonAnimationType::Idle, FarmWorkController::kFade);
        forget();
        // A walk or an animation that ends at once must not spin the loop within one frame.
        co_await platform::NextFrame();
    }
    // Dropped before the callback, so that onNoWork may start this controller's loop again without
    // the running check refusing it.
    state->running = false;
    // A missing person, controller or plots service ends here too and is reported like a lack of
    // work; a stop or the owner's end is not reported.
    if (state->alive && !state->stopped && onNoWork) onNoWork();
}

platform::Task<> IdleLoop(platform::WeakRef<people::Person> person,
                          std::shared_ptr<IFarmIdlePointsProvider> idlePoints,
                          std::shared_ptr<FarmLoopState> state) {
    // Gathered once per run: points added later are seen by the next run, and an empty list ends
    // the loop at once.
    std::vector<FarmIdlePoint*> present;
    if (idlePoints)
        for (FarmIdlePoint* point : idlePoints->GetIdlePoints())
            if (point) present.push_back(point);
    // Idle points have no validity to lose, so only completion, a stop or the owner's end finishes
    // a wait.
    auto always = [] { return true; };
    while (!present.empty() && state->alive && !state->stopped) {
        people::Person* who = person.Get();
        auto* movement = who ? who->GetPersonController<people::PersonMovementController>() : nullptr;
        auto* animation = who ? who->GetPersonController<people::PersonAnimationController>() : nullptr;
        if (!movement || !animation) break;
        FarmIdlePoint* point = PickAtRandom(present);
        state->actionCompleted = false;
        movement->Move(false, point->Point().position(), point->Point().rotation(),
                       [state] { state->actionCompleted = true; });
        platform::Task<> walked = WaitForAction(state, always);
        co_await walked;
        if (!state->alive || state->stopped) break;
        state->actionCompleted = false;
        animation->PlayAnimation(point->AnimationType(), FarmWorkController::kFade,
                                 [state] { state->actionCompleted = true; });
        platform::Task<> played = WaitForAction(state, always);
        co_await played;
        // A stop during the animation needs no test of its own; the loop condition catches it
        // after this frame.
        co_await platform::NextFrame();
    }
    state->running = false;
}

}  // namespace

FarmWorkController::FarmWorkController(people::Person& person, std::shared_ptr<FarmPlotsService> plots,
                                       const std::vector<PersonAnimationType>& workAnimationTypes)
    : person_(&person), plots_(std::move(plots)), workAnimationTypes_(workAnimationTypes) {
    if (workAnimationTypes_.empty())
        workAnimationTypes_ = {PersonAnimationType::FarmDiggingV1, PersonAnimationType::FarmDiggingV2,
                               PersonAnimationType::FarmWatering, PersonAnimationType::FarmWeedingV1,
                               PersonAnimationType::FarmWeedingV2};
}

FarmWorkController::~FarmWorkController() {
    // The coroutine is not cancelled here: it reads this flag when it next wakes and leaves
    // without calling back.
    state_->alive = false;
}

void FarmWorkController::RunWorkLoop(std::function<void()> onNoWorkAvailable) {
    if (state_->running || state_->stopped) return;
    state_->running = true;
    WorkLoop(person_, plots_, workAnimationTypes_, state_, currentWorkPoint_, std::move(onNoWorkAvailable))
        .Forget();
}

void FarmWorkController::Stop() {
    state_->stopped = true;
    *currentWorkPoint_ = nullptr;
    // Done at once and not left to the loop, which wakes later and exits without touching the
    // person.
    StopPerson(person_.Get());
}

FarmIdleController::FarmIdleController(people::Person& person,
                                       std::shared_ptr<IFarmIdlePointsProvider> idlePoints)
    : person_(&person), idlePoints_(std::move(idlePoints)) {}

FarmIdleController::~FarmIdleController() {
    state_->alive = false;
}

void FarmIdleController::RunIdleLoop() {
    if (state_->running || state_->stopped) return;
    state_->running = true;
    IdleLoop(person_, idlePoints_, state_).Forget();
}

void FarmIdleController::Stop() {
    state_->stopped = true;
    StopPerson(person_.Get());
}

}  // namespace hw::farm

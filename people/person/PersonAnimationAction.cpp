/*
 * Runs one timed animation on the acting person. StartAction() prepares the person and goes on to
 * Play(), which starts the clip and a per-frame Tick(); when the time is used up, Tick() prepares
 * the way back and calls Complete(). Dispose() and SetPaused() both cut this short through Stop().
 * A preparation step may report back later, so run_ marks which of its callbacks still count.
 */
#include "people/person/PersonAnimationAction.h"

#include <utility>

#include "people/person/BasePreparePersonToAction.h"
#include "people/person/Person.h"
#include "people/person/PersonAnimationController.h"
#include "people/person/PreparePersonClothesToAction.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Observables.h"

namespace hw::people {

namespace {

void Place(Person* person, const platform::Transform* point) {
    if (person) person->PlaceOn(point);
}

constexpr float kFade = 0.25f;

}  // namespace

bool PersonAnimationAction::Gone() const {
    Person* person = ActivePerson();
    return IsDestroyed() || !enabled() || !gameObject().activeInHierarchy() || !person ||
           person->IsDestroyed();
}

void PersonAnimationAction::StartAction() {
    BaseLiveAction::StartAction();
    customDurationDisposable_.Dispose();
    if (preparePersonToAction) preparePersonToAction->Dispose();
    Prepare(true, assignPoint, [this] { Play(); });
}

void PersonAnimationAction::Clothes(bool toAction) {
    Person* person = ActivePerson();
    if (!preparePersonClothesToAction || !person || !person->gameObject().activeInHierarchy()) return;
    if (toAction)
        preparePersonClothesToAction->PrepareToAction(person);
    else
        preparePersonClothesToAction->PrepareAfterAction(person);
}

// With a preparation step, the step receives the point and the continuation waits until it reports
// ready; otherwise clothes, placement and continuation all happen within this call. With no person
// the continuation still runs, so the action reaches Play() or Complete() instead of hanging.
void PersonAnimationAction::Prepare(bool toAction, platform::Transform* point, std::function<void()> then) {
    Person* person = ActivePerson();
    if (!person) {
        then();
        return;
    }
    if (preparePersonToAction) {
        // If run 1 is still pending when Stop() raises run_ to 2, its callback compares 1 with 2
        // and returns. The weak reference covers an action destroyed meanwhile, so it is checked
        // before run_ is read.
        const unsigned run = ++run_;
        platform::WeakRef<PersonAnimationAction> self(this);
        auto ready = [self, run, toAction, then = std::move(then)] {
            PersonAnimationAction* action = self.Get();
            if (!action || action->run_ != run) return;
            action->Clothes(toAction);
            then();
        };
        if (toAction)
            preparePersonToAction->PrepareToAction(person, point, std::move(ready));
        else
            preparePersonToAction->PrepareAfterAction(person, point, std::move(ready));
        return;
    }
    Clothes(toAction);
    Place(person, point);
    then();
}

void PersonAnimationAction::Play() {
    if (Gone()) {
        Complete();
        return;
    }
    // The action's sound and effect come with the furniture's sound and effect data.
    if (objectToShow) objectToShow->SetActive(true);
    auto* animation = ActivePerson()->GetPersonController<PersonAnimationController>();
    if (!animation) {
        Complete();
        return;
    }
    // No callback is passed, so the end of the clip does not reset the person to idle; Tick()
    // decides when the action is over.
    animation->PlayAnimation(animationType, kFade);
    customDurationDisposable_.Dispose();
    customDurationDisposable_ =
        platform::Observables::EveryUpdate().Subscribe([this](std::int64_t) { Tick(); });
}

void PersonAnimationAction::Tick() {
    if (Gone()) {
        customDurationDisposable_.Dispose();
        Complete();
        return;
    }
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    SetRemainDuration(RemainDuration() - (loop ? static_cast<float>(loop->DeltaTime()) : 0.0f));
    // With a duration of 8 and 6 left, the progress is 1 - 6 / 8 = 0.25. A duration of zero counts
    // as finished, which also avoids the division.
    SetActionProgress(ActionDuration() > 0 ? 1 - RemainDuration() / ActionDuration() : 1);
    if (RemainDuration() > 0) return;
    // The way back may take several frames; a live subscription would start it again on each of
    // them.
    customDurationDisposable_.Dispose();
    Prepare(false, movePoint, [this] { Complete(); });
}

void PersonAnimationAction::Stop() {
    // Raised first, so a callback made while the step is being disposed is already out of date.
    ++run_;
    customDurationDisposable_.Dispose();
    if (preparePersonToAction) preparePersonToAction->Dispose();
    // An active action puts the person back directly, without the preparation step. The enum is
    // qualified because the member function ActionState() hides its name here.
    if (ActionState().Value() == people::ActionState::Active) {
        Place(ActivePerson(), movePoint);
        Clothes(false);
    }
    if (objectToShow) objectToShow->SetActive(false);
}

void PersonAnimationAction::Dispose() {
    Stop();
    BaseLiveAction::Dispose();
}

void PersonAnimationAction::SetPaused() {
    Stop();
    BaseLiveAction::SetPaused();
}

bool PersonAnimationAction::TryCopyFrom(platform::Component* other) {
    auto* from = dynamic_cast<PersonAnimationAction*>(other);
    // Only the preparation step's state is copied, so both actions must have one; a null or
    // different component gives false.
    if (!from || !preparePersonToAction || !from->preparePersonToAction) return false;
    return preparePersonToAction->TryCopyFrom(from->preparePersonToAction);
}

void PersonAnimationAction::OnDestroy() {
    customDurationDisposable_.Dispose();
    if (preparePersonToAction && !preparePersonToAction->IsBeingDestroyed()) preparePersonToAction->Dispose();
    BaseLiveAction::OnDestroy();
}

}  // namespace hw::people

/*
 * Runs a timed job task: the person is placed at the assign point and plays the work animation
 * while an optional object grows in beside them. StartAction subscribes Tick to each frame. Tick
 * turns the remaining time into progress, and once no time is left it moves the person to
 * movePoint and completes. Pausing and disposal both go through Stop, which cuts the task short
 * and hides the object.
 */
#include "people/person/PersonWorkTaskAction.h"

#include "people/person/Person.h"
#include "people/person/PersonAnimationController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/Observables.h"

namespace hw::people {

namespace {

void Place(Person* person, const platform::Transform* point) {
    if (person) person->PlaceOn(point);
}

}  // namespace

void PersonWorkTaskAction::StartAction() {
    BaseLiveAction::StartAction();
    customDurationDisposable_.Dispose();
    Person* person = ActivePerson();
    Place(person, assignPoint);
    if (objectToShow) {
        platform::Transform& shown = objectToShow->transform();
        // StartAction can run again while an earlier grow-in is still going, and the old tween
        // would fight the new one over the scale. KillAll finds it because the tween below names
        // this transform as its target.
        platform::TweenManager::KillAll(&shown);
        if (assignPoint) {
            shown.SetPosition(assignPoint->position());
            shown.SetRotation(assignPoint->rotation());
        }
        shown.SetLocalScale({0, 0, 0});
        objectToShow->SetActive(true);
        platform::TransformTweens::Scale(shown, 1.0f, 0.5f)
            ->SetTarget(&shown)
            .SetEase(platform::Ease::OutBack);
    }
    if (auto* animation = person ? person->GetPersonController<PersonAnimationController>() : nullptr)
        animation->PlayAnimation(personAnimationType_, 0.25f);
    customDurationDisposable_ =
        platform::Observables::EveryUpdate().Subscribe([this](std::int64_t) { Tick(); });
}

void PersonWorkTaskAction::Tick() {
    // With a duration of 60 and 15 remaining the progress is 1 - 15/60 = 0.75. A duration of zero
    // counts as done, which also avoids dividing by zero.
    SetActionProgress(ActionDuration() > 0 ? 1 - RemainDuration() / ActionDuration() : 1);
    if (RemainDuration() > 0) return;
    // The subscription goes before Complete, so no further Tick can complete the action twice.
    customDurationDisposable_.Dispose();
    Place(ActivePerson(), movePoint);
    Complete();
}

void PersonWorkTaskAction::Stop() {
    if (objectToShow) platform::TweenManager::KillAll(&objectToShow->transform());
    customDurationDisposable_.Dispose();
    // Only a running action moves the person; stopping one in another state leaves them where they
    // are. Dispose and SetPaused call Stop ahead of the base class, so this reads the state as it
    // was before the base call.
    if (ActionState().Value() == people::ActionState::Active) Place(ActivePerson(), movePoint);
    if (objectToShow) objectToShow->SetActive(false);
}

void PersonWorkTaskAction::Dispose() {
    Stop();
    BaseLiveAction::Dispose();
}

void PersonWorkTaskAction::SetPaused() {
    Stop();
    BaseLiveAction::SetPaused();
}

void PersonWorkTaskAction::OnDestroy() {
    // Stop is not reused here: teardown moves nobody and hides nothing, and the shown object may
    // already be destroyed.
    if (objectToShow && !objectToShow->IsDestroyed())
        platform::TweenManager::KillAll(&objectToShow->transform());
    customDurationDisposable_.Dispose();
    BaseLiveAction::OnDestroy();
}

}  // namespace hw::people

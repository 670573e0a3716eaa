/*
 * Handles a walk ordered by the player by means of a movable target point. PlaceMovePoint detaches
 * the point from the person, SetMovePosition aims it, and StartAction switches the person to idle
 * and completes at once, with no work of its own to wait for.
 */
#include "people/person/SelectedPersonMoveAction.h"

#include "people/person/Person.h"
#include "people/person/PersonAnimationController.h"
#include "people/person/PersonAnimationType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace hw::people {

void SelectedPersonMoveAction::PlaceMovePoint(Person& person) {
    if (!movePoint) return;
    movePoint->SetParent(person.transform().parent(), true);
    // Remembering the point here marks it as this action's to destroy; a point that was never
    // placed is left alone by OnDestroy.
    placedMovePoint_ = platform::WeakRef<platform::Transform>(movePoint);
}

void SelectedPersonMoveAction::OnDestroy() {
    // The weak reference covers a point that went first, for instance together with the parent it
    // was placed under.
    if (platform::Transform* point = placedMovePoint_.Get(); point && !point->gameObject().IsDestroyed())
        platform::GameObject::Destroy(&point->gameObject());
    // Cleared before the base teardown, so that code cannot reach the destroyed point through
    // movePoint.
    movePoint = nullptr;
    BaseLiveAction::OnDestroy();
}

void SelectedPersonMoveAction::SetMovePosition(platform::Vector3 position, platform::Quaternion rotation) {
    if (!movePoint) return;
    movePoint->SetPosition(position);
    movePoint->SetRotation(rotation);
}

void SelectedPersonMoveAction::StartAction() {
    BaseLiveAction::StartAction();
    if (Person* person = ActivePerson())
        if (auto* animation = person->GetPersonController<PersonAnimationController>())
            animation->PlayAnimation(PersonAnimationType::Idle, 0.25f);
    Complete();
}

}  // namespace hw::people

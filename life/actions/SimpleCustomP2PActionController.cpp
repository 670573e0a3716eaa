/*
 * Builds a temporary pair of facing spots under the object person and walks the subject to its
 * spot. The pair is registered in holders_ under the subject person: TryPreparingAction creates
 * it, GetInteractiveObjectsToPerformAction reads it and TearDownAction destroys it. Asking for the
 * spots before preparing, or after tearing down, gives two null pointers. The references are weak
 * because the holder is a child of the object person and can vanish with it.
 */
#include "life/actions/SimpleCustomP2PActionController.h"

#include <utility>

#include "house/rooms/InteractiveObject.h"
#include "people/person/Person.h"
#include "people/person/PersonAnimationAction.h"
#include "people/person/PersonMovementController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace hw::life {

using people::Person;
using platform::GameObject;

namespace {

// The spot carries both the interactive object and its animation action, and serves as that
// action's own move point, so a person sent there ends up in the spot's pose.
house::InteractiveObject& AddSpot(GameObject& holder, const char* name, platform::Vector3 localPosition,
                                  float yaw, people::PersonAnimationType animation) {
    GameObject& spot = GameObject::Create(name, &holder.transform());
    spot.transform().SetLocalPosition(localPosition);
    spot.transform().SetLocalRotation(platform::Quaternion::Euler(0, yaw, 0));
    auto& object = spot.AddComponent<house::InteractiveObject>();
    object.CanInteract = false;
    auto& action = spot.AddComponent<people::PersonAnimationAction>();
    action.animationType = animation;
    action.movePoint = &spot.transform();
    action.SetupInteractiveObject(&object);
    return object;
}

}  // namespace

// Pairs still registered at this point belong to actions that were not torn down, and their
// objects would otherwise stay under the people.
SimpleCustomP2PActionController::~SimpleCustomP2PActionController() {
    for (auto& [subject, holder] : holders_)
        if (GameObject* alive = holder.Get()) GameObject::Destroy(alive);
}

bool SimpleCustomP2PActionController::TryPreparingAction(Person& objectPerson, Person& subjectPerson) {
    // Removes a pair left from an earlier run of the same subject. Overwriting its map entry
    // instead would leave the old spots in the scene with nothing to destroy them.
    TearDownAction(objectPerson, subjectPerson);
    GameObject& holder = GameObject::Create("P2PActionSpots", &objectPerson.transform());
    // The creation order matters: the lookup takes the first spot for the object person and the
    // second for the subject.
    AddSpot(holder, "ForObject", {}, 0, Settings().objectAnimation);
    // With a distance of 1 the subject's spot lies at (0, 0, 1) and is turned by 180 degrees, so
    // it looks back at the object person.
    AddSpot(holder, "ForSubject", {0, 0, kFacingDistance}, 180, Settings().subjectAnimation);
    holders_[&subjectPerson] = platform::WeakRef<GameObject>(&holder);
    return true;
}

void SimpleCustomP2PActionController::TearDownAction(Person& /*objectPerson*/, Person& subjectPerson) {
    auto found = holders_.find(&subjectPerson);
    // Having nothing registered is a normal case, which lets TryPreparingAction call this
    // unconditionally.
    if (found == holders_.end()) return;
    if (GameObject* holder = found->second.Get()) GameObject::Destroy(holder);
    holders_.erase(found);
}

void SimpleCustomP2PActionController::GetInteractiveObjectsToPerformAction(
    const Person& subjectPerson, house::InteractiveObject*& forSubject,
    house::InteractiveObject*& forObject) {
    forSubject = nullptr;
    forObject = nullptr;
    auto found = holders_.find(&subjectPerson);
    GameObject* holder = found == holders_.end() ? nullptr : found->second.Get();
    if (!holder) return;
    std::vector<house::InteractiveObject*> spots =
        holder->GetComponentsInChildren<house::InteractiveObject>();
    if (spots.size() < 2) return;
    forObject = spots[0];
    forSubject = spots[1];
}

void SimpleCustomP2PActionController::MoveToActionPoint(Person& objectPerson, Person& subjectPerson,
                                                        platform::Transform* subjectMovePoint,
                                                        Callback ready) {
    // The object person turns where it stands towards the subject (a straight walk comes from there).
    platform::Vector3 toward = subjectPerson.transform().position() - objectPerson.transform().position();
    // Dropping the height keeps the person upright on uneven ground. An offset of (3, 1, 4)
    // becomes (3, 0, 4) and gives the direction (0.6, 0, 0.8).
    toward.y = 0;
    // The limit is on the squared length, so it means about 0.001 units. Closer than that there is
    // no usable direction, and the identity rotation is taken.
    const platform::Quaternion facing = toward.SqrMagnitude() > 1e-6f
                                            ? platform::Quaternion::LookRotation(toward.Normalized())
                                            : platform::Quaternion::Identity();
    // The spots hang under the object person, so this turn also swings the subject's spot round.
    // The move point is therefore read only afterwards, for the walk.
    if (auto* movement = objectPerson.GetPersonController<people::PersonMovementController>())
        movement->Teleport(objectPerson.transform().position(), facing);
    auto* walk = subjectPerson.GetPersonController<people::PersonMovementController>();
    // Without a walker or a target the action goes on at once, since ready would otherwise not be
    // called.
    if (!walk || !subjectMovePoint) {
        if (ready) ready();
        return;
    }
    walk->Move(false, subjectMovePoint->position(), subjectMovePoint->rotation(), std::move(ready));
}

}  // namespace hw::life

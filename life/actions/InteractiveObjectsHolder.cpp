/*
 * Turns a list of authored spots into child objects that people can hold and act at, and tracks
 * who has them. A place keeps one holder as a template; each action works on a copy, which
 * receives the spots first and is then built. The occupancy helpers are static and work on any
 * interactive object, so the same checks and marks cover both a copy's spots and the furniture
 * itself.
 */
#include "life/actions/InteractiveObjectsHolder.h"

#include "house/rooms/InteractiveObject.h"
#include "people/person/NotForHouseSimulationActionsContainer.h"
#include "people/person/PersonAnimationAction.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace hw::life {

using platform::GameObject;

// Each call creates a new set of children, so it should run once per holder, after spots is
// filled.
void InteractiveObjectsHolder::Build() {
    for (const Spot& spot : spots) {
        GameObject& child = GameObject::Create(spot.name, &transform());
        child.transform().SetLocalPosition(spot.localPosition);
        child.transform().SetLocalRotation(platform::Quaternion::Euler(0, spot.yaw, 0));
        auto& object = child.AddComponent<house::InteractiveObject>();
        // The spot is kept from ordinary interaction; it is there for the action that made the
        // copy.
        object.CanInteract = false;
        auto& action = child.AddComponent<people::PersonAnimationAction>();
        action.animationType = spot.animation;
        // Without walkThere the action's move point is left as it was, so the spot gives it no
        // place to walk to.
        if (spot.walkThere) action.movePoint = &child.transform();
        action.SetupInteractiveObject(&object);
        // Registers the action as one the house simulation must not pick; this step is skipped
        // when the container does not exist.
        if (auto* notForSimulation = people::NotForHouseSimulationActionsContainer::Instance())
            notForSimulation->AddLiveAction(&action);
    }
}

std::vector<house::InteractiveObject*> InteractiveObjectsHolder::FakeInteractiveObjects() const {
    // Passing true includes inactive objects, so the spots are found even under a holder that is
    // switched off.
    return gameObject().GetComponentsInChildren<house::InteractiveObject>(true);
}

InteractiveObjectsHolder& InteractiveObjectsHolder::AddSameKind(GameObject& object) const {
    return object.AddComponent<InteractiveObjectsHolder>();
}

InteractiveObjectsHolder& InteractiveObjectsHolder::Copy() const {
    GameObject& object = GameObject::Create(gameObject().name() + "_Copy", transform().parent());
    object.transform().SetPositionAndRotation(transform().position(), transform().rotation());
    object.transform().SetLocalScale({1, 1, 1});
    // The virtual call lets a derived holder produce its own type, so its overrides also work on
    // the copy.
    InteractiveObjectsHolder& copy = AddSameKind(object);
    copy.spots = spots;
    copy.Build();
    object.SetActive(true);
    return copy;
}

// A missing object counts as free. If a and b are the two people, their own holds do not block
// them, but a third person's does; with both left null, anyone's hold blocks.
bool InteractiveObjectsHolder::IsFree(const house::InteractiveObject* object, const people::Person* a,
                                      const people::Person* b) {
    if (!object) return true;
    for (const people::Person* holder : object->PeopleOccupyingWithoutAction())
        if (holder != a && holder != b) return false;
    for (const people::BaseLiveAction* action :
         object->gameObject().GetComponents<people::BaseLiveAction>()) {
        const people::Person* user = action->ActivePerson();
        if (user && user != a && user != b) return false;
    }
    return true;
}

void InteractiveObjectsHolder::Occupy(const std::vector<house::InteractiveObject*>& objects,
                                      const people::Person& objectPerson, const people::Person& subjectPerson,
                                      bool add) {
    for (house::InteractiveObject* object : objects) {
        if (!object) continue;
        for (const people::Person* person : {&objectPerson, &subjectPerson}) {
            if (add)
                object->AddPersonOccupyingObjectWithoutAction(person);
            else
                object->RemovePersonOccupyingObjectWithoutAction(person);
        }
    }
}

}  // namespace hw::life

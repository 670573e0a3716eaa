#pragma once

#include <string>
#include <vector>

#include "people/person/PersonAnimationType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::house {
class InteractiveObject;
}
namespace hw::people {
class Person;
}

namespace hw::life {

// A group of interactive objects that two people use for a person-to-person action: a spot each, with
// the animation played there. The group described by a holder in the house is copied for each action
// (the copy stands exactly where the holder does) and removed when the action ends. Their actions are
// never taken up by people on their own.
class InteractiveObjectsHolder : public platform::Component {
  public:
    struct Spot {
        std::string name;
        platform::Vector3 localPosition;
        float yaw = 0;
        people::PersonAnimationType animation = people::PersonAnimationType::Idle;
        // The person walks to the spot before playing; otherwise it plays where the person is.
        bool walkThere = true;
    };

    // Authored; Build makes the objects.
    std::vector<Spot> spots;

    // Makes a child object per spot, each an interactive object with its action.
    void Build();
    // The objects of the group: every interactive object in its hierarchy, the holder first, depth first.
    virtual std::vector<house::InteractiveObject*> FakeInteractiveObjects() const;
    // A built copy of this holder under the same parent at its world position and rotation, unit scale,
    // active.
    InteractiveObjectsHolder& Copy() const;

    // Free for the two people: no one else does one of its actions or holds it.
    static bool IsFree(const house::InteractiveObject* object, const people::Person* a = nullptr,
                       const people::Person* b = nullptr);
    // Both people hold (add true) or release every object of the list.
    static void Occupy(const std::vector<house::InteractiveObject*>& objects,
                       const people::Person& objectPerson, const people::Person& subjectPerson, bool add);

  protected:
    // A copy of the same kind, before it is placed and built.
    virtual InteractiveObjectsHolder& AddSameKind(platform::GameObject& object) const;
};

}  // namespace hw::life

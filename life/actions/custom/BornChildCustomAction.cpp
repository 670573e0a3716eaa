/*
 * Stage places the third listed person and then deactivates its object, and Unstage activates it
 * again through the weak reference.
 */
#include "life/actions/custom/BornChildCustomAction.h"

#include "people/person/Person.h"
#include "platform/engine/GameObject.h"

namespace hw::life {

void BornChildCustomAction::Stage(const std::vector<people::Person*>& people) {
    people::Person* child = people.size() > 2 ? people[2] : nullptr;
    // Assigned even when null, so a run without a child does not keep the one from an earlier run.
    child_ = platform::WeakRef<people::Person>(child);
    if (!child) return;
    Place(child, childPoint, childAnimationType);
    child->gameObject().SetActive(false);
}

void BornChildCustomAction::Unstage() {
    if (people::Person* child = child_.Get()) child->gameObject().SetActive(true);
    child_ = {};
}

}  // namespace hw::life

/*
 * Keeps the places ordered by priority and gives each partner one side of the place held for the
 * subject person. The placement and its spots are both looked up by the subject, and the sides are
 * then dealt out by the subject's gender. The walk itself is left to WalkBothToSpots.
 */
#include "life/actions/SexP2PActionController.h"

#include <algorithm>

#include "people/person/Person.h"
#include "people/person/PersonAnimationController.h"

namespace hw::life {

using people::Person;

void SexP2PActionController::SetupsChanged() {
    // Null and destroyed entries must go before the sort, because its comparator reads Priority
    // without a check.
    std::erase_if(setups_,
                  [](const SexInteractiveObjectSetup* setup) { return !setup || setup->IsDestroyed(); });
    std::stable_sort(setups_.begin(), setups_.end(),
                     [](const SexInteractiveObjectSetup* a, const SexInteractiveObjectSetup* b) {
                         // Equal priorities keep their earlier order: 2, 0, 2 becomes 0, 2, 2 with
                         // the two 2s as they stood.
                         return a->Priority < b->Priority;
                     });
}

void SexP2PActionController::GetInteractiveObjectsToPerformAction(const Person& subjectPerson,
                                                                  house::InteractiveObject*& forSubject,
                                                                  house::InteractiveObject*& forObject) {
    // Cleared first, so that the early return below leaves the caller with a null pair and not
    // with stale pointers.
    forSubject = forObject = nullptr;
    const Placement* placement = PlacementOf(subjectPerson);
    const std::vector<house::InteractiveObject*> sides = SpotsOf(subjectPerson);
    if (!placement || sides.size() < 2) return;
    house::InteractiveObject* left = sides[0];
    house::InteractiveObject* right = sides[1];
    auto* animation = subjectPerson.GetPersonController<people::PersonAnimationController>();
    // A subject without an animation controller counts as male. The object person's gender is not
    // read; that person gets the remaining side.
    const bool subjectMale = !animation || animation->Gender() == people::GenderType::Male;
    // With Right and a female subject, the subject takes left and the object person right. With
    // Any, the subject takes right whatever the gender.
    switch (placement->setup->MaleInteractionSide) {
        case InteractionSide::Right:
            forSubject = subjectMale ? right : left;
            forObject = subjectMale ? left : right;
            return;
        case InteractionSide::Left:
            forSubject = subjectMale ? left : right;
            forObject = subjectMale ? right : left;
            return;
        case InteractionSide::Any:
            forObject = left;
            forSubject = right;
            return;
    }
}

void SexP2PActionController::MoveToActionPoint(Person& objectPerson, Person& subjectPerson,
                                               platform::Transform* /*subjectMovePoint*/, Callback ready) {
    WalkBothToSpots(objectPerson, subjectPerson, std::move(ready));
}

}  // namespace hw::life

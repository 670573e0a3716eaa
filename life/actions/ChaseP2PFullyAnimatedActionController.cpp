/*
 * Carries an animated chase from choosing a place to playing it. Preparation lets the base class
 * claim a place and copy its spots, then records which of the two people is younger. That record
 * later decides who gets which spot, including the spots both walk to. Preparation has to come
 * first, because there are spots to hand out only while the subject has a placement.
 */
#include "life/actions/ChaseP2PFullyAnimatedActionController.h"

#include <algorithm>

#include "life/actions/P2PPeople.h"
#include "people/person/AnimationInfo.h"
#include "people/person/Person.h"
#include "people/person/PersonAnimationAction.h"
#include "people/person/PersonAnimationController.h"

namespace hw::life {

using people::Person;

namespace {

// The length of the clip the person plays for the spot's action.
float ClipLength(const Person* person, const people::BaseLiveAction* action) {
    // A null action, or one that is not a PersonAnimationAction, casts to null and so ends up as
    // length 0, like a missing person, controller or info.
    auto* played = dynamic_cast<const people::PersonAnimationAction*>(action);
    auto* animation = person ? person->GetPersonController<people::PersonAnimationController>() : nullptr;
    const people::AnimationInfo* info =
        played && animation ? animation->GetAnimationInfo(played->animationType) : nullptr;
    return info ? info->clip.length : 0;
}

}  // namespace

std::vector<ChaseFullyAnimatedInteractiveObjectSetup*> ChaseP2PFullyAnimatedActionController::Order() const {
    // The shuffle works on a copy, so setups_ keeps its own order. Preparation takes the first
    // usable place of the result, which varies the place between runs.
    std::vector<ChaseFullyAnimatedInteractiveObjectSetup*> order = setups_;
    P2PActionsController::Shuffle(order);
    return order;
}

bool ChaseP2PFullyAnimatedActionController::TryPreparingAction(Person& objectPerson, Person& subjectPerson) {
    if (!PlacedP2PActionController::TryPreparingAction(objectPerson, subjectPerson)) return false;
    // Recorded only once a place is claimed. With an object aged 8 and a subject aged 35 this is
    // true; at 30 and 30 it is false.
    objectIsYounger_[&subjectPerson] = AgeOf(objectPerson) < AgeOf(subjectPerson);
    return true;
}

void ChaseP2PFullyAnimatedActionController::GetInteractiveObjectsToPerformAction(
    const Person& subjectPerson, house::InteractiveObject*& forSubject,
    house::InteractiveObject*& forObject) {
    forSubject = forObject = nullptr;
    const std::vector<house::InteractiveObject*> spots = SpotsOf(subjectPerson);
    if (spots.size() < 2) return;
    // Spot 0 is the younger's part; of an age, the subject takes it.
    const bool objectYounger = objectIsYounger_[&subjectPerson];
    // An 8-year-old object with a 35-year-old subject gets spot 0, and the subject gets spot 1.
    forObject = spots[objectYounger ? 0 : 1];
    forSubject = spots[objectYounger ? 1 : 0];
}

void ChaseP2PFullyAnimatedActionController::MoveToActionPoint(Person& objectPerson, Person& subjectPerson,
                                                              platform::Transform* /*subjectMovePoint*/,
                                                              Callback ready) {
    // The given move point is ignored, since each person's target comes from the spot assigned by
    // age.
    WalkBothToSpots(objectPerson, subjectPerson, std::move(ready));
}

void ChaseP2PFullyAnimatedActionController::DoActionWhenAllReady(
    const std::shared_ptr<Activation>& activation) {
    const float duration = std::max(ClipLength(activation->object.Get(), activation->objectAction.Get()),
                                    ClipLength(activation->subject.Get(), activation->subjectAction.Get()));
    // Clips of 2.5 and 4 give 4; the configured duration is used only when neither clip has a
    // length.
    PlayParts(activation, duration > 0 ? duration : Settings().totalDuration);
}

}  // namespace hw::life

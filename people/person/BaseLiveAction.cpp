/*
 * Drives a live action through its states: MoveToAction sets Coming and sends the person to the
 * move point, arrival leads to StartAction and Active, Complete passes through Completed to
 * Disposed, and Dispose frees the action as Available. A failed walk also ends in Disposed. The
 * counter walk_ ties each walk's callbacks to the move that began them, so late ones are ignored.
 * Availability depends on the states of all actions on the same interactive object, not on this
 * action alone.
 */
#include "people/person/BaseLiveAction.h"

#include "core/localization/LocalizedStringExtensions.h"
#include "house/areas/Area.h"
#include "house/rooms/InteractiveObject.h"
#include "people/person/BaseActionCondition.h"
#include "people/person/NotForHouseSimulationActionsContainer.h"
#include "people/person/Person.h"
#include "people/person/PersonLiveActionController.h"
#include "people/person/PersonMovementController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace hw::people {

namespace {

// Whether every live action of the interactive object is in one of the states.
template <class... States>
bool AllActionsIn(const house::InteractiveObject& interactiveObject, States... states) {
    for (const BaseLiveAction* action : interactiveObject.GetComponents<BaseLiveAction>()) {
        const people::ActionState state = action->ActionState().Value();
        // The fold is true only if the state differs from every listed one: Active against
        // Available and Coming gives true and true, so the object is refused.
        if (((state != states) && ...)) return false;
    }
    return true;
}

}  // namespace

std::string_view EnumName(ActionState state) {
    switch (state) {
        case ActionState::Available:
            return "Available";
        case ActionState::Coming:
            return "Coming";
        case ActionState::Active:
            return "Active";
        case ActionState::Completed:
            return "Completed";
        case ActionState::Disposed:
            return "Disposed";
        case ActionState::Paused:
            return "Paused";
    }
    return {};
}

// Only a failed condition fills unProcessCondition. A false result with a null condition means
// that the action is paused, the object is broken, the action is excluded from simulation, or the
// object's actions are in other states.
bool BaseLiveAction::IsActionAvailableForPerson(const Person* person, bool isSelectedPerson,
                                                const BaseActionCondition** unProcessCondition) const {
    if (unProcessCondition) *unProcessCondition = nullptr;
    if (actionState_.Value() == people::ActionState::Paused) return false;
    // A running situation has broken the object.
    if (interactiveObject_ && interactiveObject_->IsBroken().Value()) return false;
    for (const BaseActionCondition* condition : conditions) {
        if (condition && !condition->CanProcess(person)) {
            if (unProcessCondition) *unProcessCondition = condition;
            return false;
        }
    }
    // The exclusion list restricts people acting on their own; the selected person may still take
    // these actions.
    if (!isSelectedPerson) {
        const auto* excluded = NotForHouseSimulationActionsContainer::Instance();
        if (excluded && excluded->HasAction(this)) return false;
    }
    if (!interactiveObject_) return true;
    // The player's menus also ask the selection controller whether the object is busy, before this.
    if (isSelectedPerson)
        return AllActionsIn(*interactiveObject_, people::ActionState::Available, people::ActionState::Coming,
                            people::ActionState::Active);
    // A person who is not selected needs the whole object free: one action in Coming already
    // refuses its other actions too.
    return AllActionsIn(*interactiveObject_, people::ActionState::Available);
}

void BaseLiveAction::ActivateAndPrepareToMove(Person* person) {
    // The person is stored before the state changes, so code reacting to Coming already finds the
    // active person.
    activePerson_ = person;
    actionState_.SetValue(people::ActionState::Coming);
}

void BaseLiveAction::MoveToAction(Person* person, bool allowTeleport) {
    ActivateAndPrepareToMove(person);
    // Each move gets its own number. If the first walk captures 1 and Dispose raises the counter
    // to 2, the next walk captures 3 and a late callback carrying 1 matches nothing.
    const unsigned walk = ++walk_;
    auto* movement = person ? person->GetPersonController<PersonMovementController>() : nullptr;
    // Without a move point or a movement controller there is nothing to wait for, so the action
    // starts on the spot. A null person takes this way too.
    if (!movePoint || !movement) {
        StartAction();
        return;
    }
    // The action may be destroyed during the walk, so the callbacks hold a weak reference and
    // check it before use.
    platform::WeakRef<BaseLiveAction> self(this);
    movement->Move(
        allowTeleport, movePoint->position(), movePoint->rotation(),
        [self, walk] {
            BaseLiveAction* action = self.Get();
            // The number alone is not enough, because StartAction and Complete leave walk_
            // unchanged; the state check keeps a callback from restarting an action that has moved
            // on.
            if (action && action->walk_ == walk &&
                action->actionState_.Value() == people::ActionState::Coming)
                action->StartAction();
        },
        [self, walk] {
            BaseLiveAction* action = self.Get();
            if (!action || action->walk_ != walk ||
                action->actionState_.Value() != people::ActionState::Coming)
                return;
            // Whoever reacts to Disposed may call Dispose at once, which makes the state
            // Available. The check that follows then avoids a second Dispose, which could clear a
            // person who has taken the action since.
            action->actionState_.SetValue(people::ActionState::Disposed);
            // Nobody running it reacted: let it go here.
            if (action->actionState_.Value() == people::ActionState::Disposed) action->Dispose();
        });
}

void BaseLiveAction::StartAction() {
    actionState_.SetValue(people::ActionState::Active);
}

void BaseLiveAction::Complete() {
    // Listeners see Completed before Disposed, which tells a finished action from an aborted one.
    // The action keeps its person and stays unavailable until Dispose is called.
    actionState_.SetValue(people::ActionState::Completed);
    actionState_.SetValue(people::ActionState::Disposed);
}

void BaseLiveAction::Dispose() {
    // Raising the counter cuts off a walk still under way, so its arrival cannot start the freed
    // action.
    ++walk_;
    activePerson_ = nullptr;
    actionProgress_ = 0;
    // Comes last, so that code reacting to Available finds the person and the progress already
    // cleared.
    actionState_.SetValue(people::ActionState::Available);
}

void BaseLiveAction::SetPaused() {
    // Pausing cancels a pending walk in the same way but, unlike Dispose, keeps the active person
    // and the progress.
    ++walk_;
    actionState_.SetValue(people::ActionState::Paused);
}

void BaseLiveAction::OnDestroy() {
    // The piece goes (a room stage packs it away): whoever runs the action lets it go and carries on.
    const people::ActionState state = actionState_.Value();
    // An Available action has nothing to release, and a Disposed one has already announced its
    // end.
    if (activePerson_ && state != people::ActionState::Available && state != people::ActionState::Disposed)
        actionState_.SetValue(people::ActionState::Disposed);
}

core::AreaType BaseLiveAction::GetAreaType() const {
    const auto* area = GetComponentInParent<house::Area>(true);
    return area ? area->AreaType() : core::AreaType::None;
}

std::string BaseLiveAction::GetActionName() const {
    // An empty label yields an empty name, even if a localized string is set.
    if (ActionLabel.empty()) return {};
    if (actionName.IsEmpty()) return "Localized String Not Set";
    return core::LocalizedStringExtensions::GetFixedLocalizedString(actionName);
}

house::ILiveActionUser* BaseLiveAction::ActiveUser() const {
    return activePerson_ ? activePerson_->GetPersonController<PersonLiveActionController>() : nullptr;
}

}  // namespace hw::people

/*
 * Each answer is worked out afresh from the selection controller and the household, and nothing is
 * kept between calls, so a result holds only for the moment it is given. The same test,
 * CanStartAction, judges the current person and then every candidate in household order.
 */
#include "life/interaction/PersonActionResolver.h"

#include "life/interaction/SelectInteractivePersonController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/BaseLiveAction.h"

namespace hw::life {

namespace {

// While there is no selection controller, nobody counts as busy.
bool IsBusy(const people::Person* person) {
    auto* selection = SelectInteractivePersonController::Instance();
    return selection && selection->IsPersonBusy(person);
}

}  // namespace

bool PersonActionResolver::CanStartAction(const people::BaseLiveAction& action,
                                          const people::Person* person) const {
    // The null test comes first, so the action is not asked about a missing person.
    return person && !IsBusy(person) && action.IsActionAvailableForPerson(person, true);
}

people::Person* PersonActionResolver::FindOtherPerson(const people::BaseLiveAction& action,
                                                      const people::Person* exclude) const {
    auto* household = people::HousePeopleContainer::Instance();
    if (!household) return nullptr;
    for (people::Person* person : household->GetAllHousePeople())
        if (person && person != exclude && CanStartAction(action, person)) return person;
    return nullptr;
}

PersonActionResolveResult PersonActionResolver::Resolve(const people::BaseLiveAction& action,
                                                        people::Person* currentPerson) const {
    if (CanStartAction(action, currentPerson)) return {PersonActionResolveStatus::Success, currentPerson};
    if (people::Person* other = FindOtherPerson(action, currentPerson))
        return {PersonActionResolveStatus::Success, other};
    // With no current person the busy test is false, so the result is NotAvailable.
    return {IsBusy(currentPerson) ? PersonActionResolveStatus::PersonBusy
                                  : PersonActionResolveStatus::NotAvailable,
            nullptr};
}

}  // namespace hw::life

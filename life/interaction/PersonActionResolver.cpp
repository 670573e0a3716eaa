#include "life/interaction/PersonActionResolver.h"

#include "people/person/BaseLiveAction.h"

namespace hw::life {

PersonActionResolveResult PersonActionResolver::Resolve(const people::BaseLiveAction& action,
                                                        people::Person* menuPerson,
                                                        const std::vector<people::Person*>& housePeople,
                                                        const IsBusy& isBusy) {
    auto canDo = [&](people::Person* person) {
        return person && !isBusy(person) && action.IsActionAvailableForPerson(person, true);
    };
    if (canDo(menuPerson)) return {PersonActionResolveStatus::Success, menuPerson};
    for (people::Person* other : housePeople)
        if (other != menuPerson && canDo(other)) return {PersonActionResolveStatus::Success, other};
    const bool menuPersonBusy = menuPerson && isBusy(menuPerson);
    return {menuPersonBusy ? PersonActionResolveStatus::PersonBusy : PersonActionResolveStatus::NotAvailable,
            nullptr};
}

}  // namespace hw::life

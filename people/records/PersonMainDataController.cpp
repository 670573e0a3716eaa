/*
 * Supplies the identity fallback for loading and tells whether an id has a record of its own.
 */
#include "people/records/PersonMainDataController.h"

#include "people/household/PeopleSetupDataContainer.h"

namespace hw::people {

PersonMainData PersonMainDataController::DefaultRecord() {
    return PeopleSetupDataContainer::Instance().MainPersonSetupData.personMainData;
}

// LoadData would not do here: its fallback makes every id look stored.
bool PersonMainDataController::HasDataForPerson(int personId) {
    return ReadStored(personId).has_value();
}

}  // namespace hw::people

/*
 * Builds the fallback through CopyOf rather than a plain copy, so heat set on the template never
 * reaches a new person.
 */
#include "people/records/PersonRelationshipDataController.h"

#include "people/household/PeopleSetupDataContainer.h"

namespace hw::people {

PersonRelationshipData PersonRelationshipDataController::DefaultRecord() {
    return PersonRelationshipData::CopyOf(
        PeopleSetupDataContainer::Instance().MainPersonSetupData.personRelationshipData);
}

}  // namespace hw::people

/*
 * The default relationship record comes from the main person's authored data, through CopyOf
 * instead of a plain return.
 */
#include "people/PersonRelationshipDataController.h"

#include "people/PeopleSetupDataContainer.h"

namespace hw::people {

PersonRelationshipData PersonRelationshipDataController::DefaultRecord() {
    return PersonRelationshipData::CopyOf(
        PeopleSetupDataContainer::Instance().MainPersonSetupData.personRelationshipData);
}

}  // namespace hw::people

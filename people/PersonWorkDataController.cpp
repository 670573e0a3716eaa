/*
 * The default work record is a copy of the main person's authored one in PeopleSetupDataContainer.
 */
#include "people/PersonWorkDataController.h"

#include "people/PeopleSetupDataContainer.h"

namespace hw::people {

PersonWorkData PersonWorkDataController::DefaultRecord() {
    return PeopleSetupDataContainer::Instance().MainPersonSetupData.personWorkData;
}

}  // namespace hw::people

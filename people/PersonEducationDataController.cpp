/*
 * The default education record is a copy of the main person's authored one in
 * PeopleSetupDataContainer.
 */
#include "people/PersonEducationDataController.h"

#include "people/PeopleSetupDataContainer.h"

namespace hw::people {

PersonEducationData PersonEducationDataController::DefaultRecord() {
    return PeopleSetupDataContainer::Instance().MainPersonSetupData.personEducationData;
}

}  // namespace hw::people

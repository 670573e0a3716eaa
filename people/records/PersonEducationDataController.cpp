/*
 * Supplies the schooling fallback for LoadData, which evaluates it on every load, even when a
 * stored record is found.
 */
#include "people/records/PersonEducationDataController.h"

#include "people/household/PeopleSetupDataContainer.h"

namespace hw::people {

PersonEducationData PersonEducationDataController::DefaultRecord() {
    return PeopleSetupDataContainer::Instance().MainPersonSetupData.personEducationData;
}

}  // namespace hw::people

/*
 * The default stats record is a copy of the main person's authored one in
 * PeopleSetupDataContainer.
 */
#include "people/PersonStatsDataController.h"

#include "people/PeopleSetupDataContainer.h"

namespace hw::people {

PersonStatsData PersonStatsDataController::DefaultRecord() {
    return PeopleSetupDataContainer::Instance().MainPersonSetupData.personStatsData;
}

}  // namespace hw::people

#include "people/records/PersonStatsDataController.h"

#include "people/household/PeopleSetupDataContainer.h"

namespace hw::people {

PersonStatsData PersonStatsDataController::DefaultRecord() {
    return PeopleSetupDataContainer::Instance().MainPersonSetupData.personStatsData;
}

}  // namespace hw::people

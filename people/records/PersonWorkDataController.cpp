/*
 * DefaultRecord returns by value, so edits to a person's job do not reach the shared template.
 */
#include "people/records/PersonWorkDataController.h"

#include "people/household/PeopleSetupDataContainer.h"

namespace hw::people {

PersonWorkData PersonWorkDataController::DefaultRecord() {
    return PeopleSetupDataContainer::Instance().MainPersonSetupData.personWorkData;
}

}  // namespace hw::people

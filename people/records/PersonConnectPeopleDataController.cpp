/*
 * Supplies a default record with no partner and newly made empty lists, shared with no other
 * record.
 */
#include "people/records/PersonConnectPeopleDataController.h"

namespace hw::people {

PersonConnectPeopleData PersonConnectPeopleDataController::DefaultRecord() {
    return PersonConnectPeopleData();
}

}  // namespace hw::people

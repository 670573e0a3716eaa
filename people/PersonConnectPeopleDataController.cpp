/*
 * The default record is a value-initialised one, taken from no authored setup data.
 */
#include "people/PersonConnectPeopleDataController.h"

namespace hw::people {

PersonConnectPeopleData PersonConnectPeopleDataController::DefaultRecord() {
    return PersonConnectPeopleData();
}

}  // namespace hw::people

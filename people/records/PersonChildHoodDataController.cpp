/*
 * Supplies the default childhood record, which starts at level 0.
 */
#include "people/records/PersonChildHoodDataController.h"

namespace hw::people {

PersonChildHoodData PersonChildHoodDataController::DefaultRecord() {
    return PersonChildHoodData();
}

}  // namespace hw::people

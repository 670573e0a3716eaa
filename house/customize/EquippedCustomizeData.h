#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/Json.h"

namespace hw::house {

// One equipped piece of furniture of a room; a room's list is stored as JSON under its RoomGuid.
struct EquippedCustomizeData {
    std::string objectGuid;
    std::string modelGuid;
    std::string skinGuid;
    std::int32_t index = 0;
    std::int32_t uniqueObjectIndex = 0;
};
HW_JSON_RECORD(EquippedCustomizeData, objectGuid, modelGuid, skinGuid, index, uniqueObjectIndex)

}  // namespace hw::house

#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Json.h"

namespace hw::house {

// One model of a rewardable furniture object (authoring data).
struct RoomObjectData {
    std::string modelGuid;
    std::string roomObjectTemplate;  // template key
};
HW_JSON_RECORD(RoomObjectData, modelGuid, roomObjectTemplate)

// The furniture object a reward definition points at; at run time only ObjectGuid is read.
struct CustomizeRoomObjectContainer {
    std::string ObjectGuid;
    std::vector<RoomObjectData> variantData;
};
HW_JSON_RECORD(CustomizeRoomObjectContainer, ObjectGuid, variantData)

}  // namespace hw::house

#pragma once

#include <vector>

#include "house/areas/AreaCostData.h"
#include "platform/runtime/Json.h"

namespace hw::house {

// The base price table of one house.
struct HouseAreasCostData {
    std::vector<AreaCostData> areasCostData;
};
HW_JSON_RECORD(HouseAreasCostData, areasCostData)

}  // namespace hw::house

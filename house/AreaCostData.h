#pragma once

#include <vector>

#include "house/AreaType.h"
#include "platform/runtime/Json.h"

namespace hw::house {

// The base prices of one area: costs[k] is the price of raising it to stage k (costs[0] is never charged).
struct AreaCostData {
    AreaType areaType = AreaType::None;
    std::vector<int> costs;
};
HW_JSON_RECORD(AreaCostData, areaType, costs)

}  // namespace hw::house

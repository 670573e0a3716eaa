#pragma once

#include <vector>

#include "core/model/AreaType.h"
#include "platform/runtime/Json.h"

namespace hw::house {

// The base prices of one area: costs[k] is the price of raising it to stage k (costs[0] is never charged).
struct AreaCostData {
    core::AreaType areaType = core::AreaType::None;
    std::vector<int> costs;
};
HW_JSON_RECORD(AreaCostData, areaType, costs)

}  // namespace hw::house

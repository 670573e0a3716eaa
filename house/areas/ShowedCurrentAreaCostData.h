#pragma once

#include "core/model/AreaType.h"
#include "platform/runtime/Json.h"

namespace hw::house {

// The price shown for the stage on offer; {None, -1, 0} when there is none.
struct ShowedCurrentAreaCostData {
    core::AreaType areaType = core::AreaType::None;
    int partStageIndex = -1;
    int cost = 0;
};
HW_JSON_RECORD(ShowedCurrentAreaCostData, areaType, partStageIndex, cost)

}  // namespace hw::house

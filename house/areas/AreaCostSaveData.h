#pragma once

#include <string>

#include "platform/runtime/Json.h"

namespace hw::house {

// One remembered stage price of a house's cost cache ("AreasController_Costs_{0}").
struct AreaCostSaveData {
    std::string id;
    int cost = 0;
};
HW_JSON_RECORD(AreaCostSaveData, id, cost)

}  // namespace hw::house

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/GrowObjectType.h"
#include "core/model/PlotFieldType.h"
#include "platform/runtime/Json.h"

namespace hw::farm {

// One plot's saved state. A plot is known by its id and field type together.
struct PlotData {
    std::int32_t id = 0;
    core::PlotFieldType fieldType = core::PlotFieldType::None;
    bool isUnlocked = false;
    std::int32_t remainingHarvests = 0;  // crops still to take from a ripe plot
    core::GrowObjectType growObjectType = core::GrowObjectType::None;
    std::int32_t level = 0;  // speed upgrades bought

    // "PlotData {id: 3, fieldType: Vegetables, isUnlocked: true, remainingHarvests: 0, crop: Potato,
    // level: 0}", as log lines show it.
    std::string ToString() const;
};
HW_JSON_RECORD(PlotData, id, fieldType, isUnlocked, remainingHarvests, growObjectType, level)

// "PlotData_Save": every plot's state, {"v":1,"plots":[...]}.
struct PlotsSaveData {
    std::int32_t v = 1;
    std::vector<PlotData> plots;
};
HW_JSON_RECORD(PlotsSaveData, v, plots)

}  // namespace hw::farm

#pragma once

#include <vector>

#include "events/nodes/ConfigType.h"
#include "platform/runtime/Json.h"

namespace hw::events {

// One reward table: a row per house.
struct ConfigData {
    struct LocationData {
        int addHappiness = 0;
        int addIntellect = 0;
        int addHealth = 0;
        int addMoney = 0;
        int addIncome = 0;
        int addTrophyRoad = 0;
    };

    events::ConfigType configType = events::ConfigType::None;
    std::vector<LocationData> locationsData;

    // The row of the current house; the first row for a house beyond the table (an empty row when the
    // table has none).
    LocationData GetHouseData() const;
};
HW_JSON_RECORD(ConfigData::LocationData, addHappiness, addIntellect, addHealth, addMoney, addIncome,
               addTrophyRoad)
HW_JSON_RECORD(ConfigData, configType, locationsData)

}  // namespace hw::events

#pragma once

#include <vector>

#include "core/progression/TrophyRoadRewardItem.h"
#include "platform/runtime/Json.h"

namespace hw::core {

// The reward list of one house's trophy road.
struct HouseTrophyRoadSettings {
    std::vector<TrophyRoadRewardItem> Rewards;
};
HW_JSON_RECORD(HouseTrophyRoadSettings, Rewards)

}  // namespace hw::core

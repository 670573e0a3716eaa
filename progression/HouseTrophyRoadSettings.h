#pragma once

#include <vector>

#include "platform/runtime/Json.h"
#include "progression/TrophyRoadRewardItem.h"

namespace hw::progression {

// The reward list of one house's trophy road.
struct HouseTrophyRoadSettings {
    std::vector<TrophyRoadRewardItem> Rewards;
};
HW_JSON_RECORD(HouseTrophyRoadSettings, Rewards)

}  // namespace hw::progression

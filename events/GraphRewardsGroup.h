#pragma once

#include <cstdint>
#include <vector>

#include "core/model/StatType.h"
#include "platform/runtime/Json.h"

namespace hw::events {

// One house's event reward track (content/settings/GraphRewardsGroup_HouseN.json): the rewards handed
// out one per collected event result, in order.
struct GraphRewardsGroup {
    struct RewardData {
        core::StatType StatType = core::StatType::None;  // None: money
        std::int32_t AddMoney = 0;                       // with StatType None
        std::int32_t StatAddCount = 0;                   // with the other types
    };

    std::vector<RewardData> RewardsData;
};
HW_JSON_RECORD(GraphRewardsGroup::RewardData, StatType, AddMoney, StatAddCount)
HW_JSON_RECORD(GraphRewardsGroup, RewardsData)

}  // namespace hw::events

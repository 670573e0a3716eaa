#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/PetType.h"
#include "core/model/StatType.h"
#include "platform/runtime/Json.h"

namespace hw::progression {

// What one calendar day gives (2 is not used).
enum class DailyLoginRewardType : std::int32_t {
    None = 0,
    AddMoney = 1,
    AddTrophyScore = 3,
    AddStats = 4,
    AddPet = 5
};

struct DailyLoginStatData {
    core::StatType statType = core::StatType::None;
    std::int32_t count = 0;
};
HW_JSON_RECORD(DailyLoginStatData, statType, count)

// Only the first entry is granted.
struct DailyLoginStatsReward {
    std::vector<DailyLoginStatData> statsData;
};
HW_JSON_RECORD(DailyLoginStatsReward, statsData)

// One day of the login calendar.
struct DailyLoginRewardData {
    DailyLoginRewardType dailyLoginRewardType = DailyLoginRewardType::None;
    std::string sprite;
    std::int32_t addMoney = 0;
    std::int32_t addTrophyScore = 0;
    DailyLoginStatsReward statsReward;
    core::PetType petType = core::PetType::None;
};
HW_JSON_RECORD(DailyLoginRewardData, dailyLoginRewardType, sprite, addMoney, addTrophyScore, statsReward,
               petType)

}  // namespace hw::progression

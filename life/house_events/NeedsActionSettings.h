#pragma once

#include <vector>

#include "core/model/StatType.h"
#include "people/person/ActionType.h"
#include "platform/runtime/Json.h"

namespace hw::life {

// A change of one person stat.
struct StatData {
    core::StatType statType = core::StatType::None;
    int count = 0;
};
HW_JSON_RECORD(StatData, statType, count)

struct StatsReward {
    std::vector<StatData> statsData;
};
HW_JSON_RECORD(StatsReward, statsData)

// One kind of need: the live action it asks for, how long the person does it as a need, the time the
// player has to fulfil it and what it pays or costs.
struct NeedsData {
    people::ActionType actionType = people::ActionType::None;
    float duration = 10;
    float appearTimer = 20;
    int addMoney = 0;
    StatsReward statsReward;
    StatsReward unSuccessStatsReward;
};
HW_JSON_RECORD(NeedsData, actionType, duration, appearTimer, addMoney, statsReward, unSuccessStatsReward)

// The needs of one house (content/settings/NeedsActionSettings_HouseN.json), referenced by its settings.
struct NeedsActionSettings {
    std::vector<NeedsData> needsDataForHouse;
};
HW_JSON_RECORD(NeedsActionSettings, needsDataForHouse)

}  // namespace hw::life

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/Json.h"

namespace hw::core {

// One entry of a house's story-goal chain. The goal itself comes with the goals; here only its kind is
// kept, which is what the house settings ask of it.
struct GoalsDataHouseEntry {
    std::string goal;  // the goal's kind, e.g. "UnlockHouseGoal"

    // The goal that opens the next house (the last of a house's chain).
    bool IsUnlockHouseGoal() const { return goal == "UnlockHouseGoal"; }
};
HW_JSON_RECORD(GoalsDataHouseEntry, goal)

// A house's story-goal chain and the trophy score one goal is worth.
struct GoalsDataContainer {
    std::vector<GoalsDataHouseEntry> goalsDataHouse;
    std::int32_t TrophyRoadScoreCountForGoal = 0;
};
HW_JSON_RECORD(GoalsDataContainer, goalsDataHouse, TrophyRoadScoreCountForGoal)

}  // namespace hw::core

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/progression/BaseGoal.h"
#include "platform/runtime/Json.h"

namespace hw::core {

// One entry of a house's story-goal chain.
struct GoalsDataHouseEntry {
    BaseGoal goal;
    std::string descriptionText;  // notes for authors; not read by the game

    // The goal that opens the next house (the last of a house's chain).
    bool IsUnlockHouseGoal() const { return goal.Is(GoalKind::UnlockHouseGoal); }
};
HW_JSON_RECORD(GoalsDataHouseEntry, goal, descriptionText)

// A house's story-goal chain and the trophy score one goal is worth.
struct GoalsDataContainer {
    std::vector<GoalsDataHouseEntry> goalsDataHouse;
    std::int32_t TrophyRoadScoreCountForGoal = 0;
};
HW_JSON_RECORD(GoalsDataContainer, goalsDataHouse, TrophyRoadScoreCountForGoal)

}  // namespace hw::core

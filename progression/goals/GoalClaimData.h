#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "progression/goals/GoalState.h"

namespace hw::progression {

// The saved progress of one achievement or one daily goal.
struct GoalClaimData {
    std::int32_t goalId = 0;      // the achievement's index, or the daily id
    std::int32_t levelIndex = 0;  // the level being worked on (daily goals keep 0)
    std::int32_t collectProgress = 0;
    std::int32_t maxProgress = 1;  // the current level's amount
    GoalState goalState = GoalState::None;
};

// The stored form of a list of records, as "GoalsClaimData" and "DailyGoalsClaimData" hold it: the state is
// an object {"Value": n, "HasValue": true} of which only "Value" is read back.
std::string DumpGoalClaims(const std::vector<GoalClaimData>& records);
// False (out untouched) for text that is no such list. A record with a state that names none, or a target
// below 1, is mended (open, target 1) and named in the log by source.
bool ParseGoalClaims(std::string_view text, std::vector<GoalClaimData>& out, std::string_view source);

}  // namespace hw::progression

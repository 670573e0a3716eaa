#pragma once

#include <string_view>
#include <vector>

#include "core/progression/BaseGoal.h"

namespace hw::progression {

// Content check of goal levels: a level that needs nothing (an amount below 1) would be complete before
// anything happened; it needs 1, with a warning naming the goal. A reward below 0 pays nothing anyway.
void MendGoalLevels(std::vector<core::BaseGoal>& goals, std::string_view source);

}  // namespace hw::progression

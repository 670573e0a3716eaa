/*
 * Decides by exclusion alone: a work type matches unless the goal lists it, so an empty list
 * matches every type.
 */
#include "progression/goals/WorkGoalMatcher.h"

#include <algorithm>

namespace hw::progression {

bool WorkGoalMatcher::IsWorkTypeMatchingGoal(const core::BaseGoal& goal, core::WorkType workType) {
    return std::find(goal.ExcludeWorkTypes.begin(), goal.ExcludeWorkTypes.end(), workType) ==
           goal.ExcludeWorkTypes.end();
}

}  // namespace hw::progression

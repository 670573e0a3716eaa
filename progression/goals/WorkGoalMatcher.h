#pragma once

#include "core/model/WorkType.h"
#include "core/progression/BaseGoal.h"

namespace hw::progression {

// Whether a person's job reaches a find-work goal: any work type the goal does not exclude. Authors
// exclude None (and the search) so that having no job reaches nothing.
class WorkGoalMatcher {
  public:
    static bool IsWorkTypeMatchingGoal(const core::BaseGoal& goal, core::WorkType workType);
};

}  // namespace hw::progression

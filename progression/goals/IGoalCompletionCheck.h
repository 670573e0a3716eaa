#pragma once

#include "core/progression/BaseGoal.h"

namespace hw::progression {

// Whether a story goal is already complete by the saved state of the house and its people. The people
// live above this folder, so the composition root gives the check that can see them.
class IGoalCompletionCheck {
  public:
    virtual ~IGoalCompletionCheck() = default;
    virtual bool IsGoalComplete(const core::BaseGoal& goal) const = 0;
};

}  // namespace hw::progression

#pragma once

#include "progression/goals/IGoalCompletionCheck.h"

namespace hw::house {
class AreasController;
}

namespace hw::progression {

// The area goals of the owned house by its bought stages; every other kind is not derived here.
class AreaGoalCompletionCheck : public IGoalCompletionCheck {
  public:
    bool IsGoalComplete(const core::BaseGoal& goal) const override;

    // Complete when every area of the unlock order up to the goal's is at its last stage, or (a stage goal)
    // every earlier one is and the goal's own has reached the stage.
    static bool IsAreaGoalComplete(const core::BaseGoal& goal, const house::AreasController& areas);
};

}  // namespace hw::progression

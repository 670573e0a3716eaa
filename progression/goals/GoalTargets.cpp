#include "progression/goals/GoalTargets.h"

#include "progression/GoalsController.h"

namespace hw::progression {

GoalTargets::GoalTargets(GoalsController* achievements, core::GoalKind kind) : achievements_(achievements) {
    if (!achievements_) return;
    for (const core::BaseGoal& goal : achievements_->Goals())
        if (goal.Is(kind)) achievementGoals_.push_back(&goal);
}

void GoalTargets::AddToEvery(int progress, const Match& match) const {
    for (const core::BaseGoal* goal : achievementGoals_)
        if (!match || match(*goal)) achievements_->AddCollectProgress(*goal, progress);
}

void GoalTargets::AddToFirst(int progress, const Match& match) const {
    for (const core::BaseGoal* goal : achievementGoals_)
        if (match(*goal)) {
            achievements_->AddCollectProgress(*goal, progress);
            return;
        }
}

}  // namespace hw::progression

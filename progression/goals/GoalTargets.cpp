/*
 * Collects the goals of one kind from both controllers at construction, then passes progress to
 * the controller each goal came from. The lists hold plain pointers and the controllers are not
 * owned, so both must outlive this object.
 */
#include "progression/goals/GoalTargets.h"

#include "progression/GoalsController.h"
#include "progression/goals/DailyGoalsContainer.h"
#include "progression/goals/DailyGoalsController.h"

namespace hw::progression {

namespace {

// A null controller is harmless here: its list was never filled, so the loop does not run.
template <class Controller>
void AddTo(Controller* controller, const std::vector<const core::BaseGoal*>& goals, int progress,
           const GoalTargets::Match& match, bool firstOnly) {
    for (const core::BaseGoal* goal : goals) {
        if (match && !match(*goal)) continue;
        controller->AddCollectProgress(*goal, progress);
        // Stops after the first accepted goal, not the first in the list; rejected ones are
        // skipped above.
        if (firstOnly) return;
    }
}

}  // namespace

GoalTargets::GoalTargets(GoalsController* achievements, DailyGoalsController* daily, core::GoalKind kind)
    : achievements_(achievements), daily_(daily) {
    if (achievements_)
        for (const core::BaseGoal& goal : achievements_->Goals())
            if (goal.Is(kind)) achievementGoals_.push_back(&goal);
    if (daily_)
        for (const core::BaseGoal* goal : daily_->Container().AllGoals())
            if (goal->Is(kind)) dailyGoals_.push_back(goal);
}

void GoalTargets::AddToEvery(int progress, const Match& match) const {
    AddTo(achievements_, achievementGoals_, progress, match, false);
    AddTo(daily_, dailyGoals_, progress, match, false);
}

// The two lists are searched separately, so one call can advance two goals.
void GoalTargets::AddToFirst(int progress, const Match& match) const {
    AddTo(achievements_, achievementGoals_, progress, match, true);
    AddTo(daily_, dailyGoals_, progress, match, true);
}

}  // namespace hw::progression

#pragma once

#include <functional>
#include <vector>

#include "core/progression/BaseGoal.h"

namespace hw::progression {

class GoalsController;

// The achievements of one kind, in list order, taken once when a tracker starts; what a tracker adds its
// progress to.
class GoalTargets {
  public:
    using Match = std::function<bool(const core::BaseGoal&)>;

    GoalTargets() = default;
    GoalTargets(GoalsController* achievements, core::GoalKind kind);

    bool Empty() const { return achievementGoals_.empty(); }
    // To every goal the match accepts (every goal without one).
    void AddToEvery(int progress, const Match& match = {}) const;
    // To the first goal the match accepts.
    void AddToFirst(int progress, const Match& match) const;

  private:
    GoalsController* achievements_ = nullptr;
    std::vector<const core::BaseGoal*> achievementGoals_;
};

}  // namespace hw::progression

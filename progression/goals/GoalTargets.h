#pragma once

#include <functional>
#include <vector>

#include "core/progression/BaseGoal.h"

namespace hw::progression {

class DailyGoalsController;
class GoalsController;

// The achievements and the daily goals of one kind (the whole pools, not only today's), in list order,
// taken once when a tracker starts; what a tracker adds its progress to.
class GoalTargets {
  public:
    using Match = std::function<bool(const core::BaseGoal&)>;

    GoalTargets() = default;
    // Either may be absent.
    GoalTargets(GoalsController* achievements, DailyGoalsController* daily, core::GoalKind kind);

    bool Empty() const { return achievementGoals_.empty() && dailyGoals_.empty(); }
    // To every goal the match accepts (every goal without one).
    void AddToEvery(int progress, const Match& match = {}) const;
    // To the first achievement and the first daily goal the match accepts.
    void AddToFirst(int progress, const Match& match) const;

  private:
    GoalsController* achievements_ = nullptr;
    DailyGoalsController* daily_ = nullptr;
    std::vector<const core::BaseGoal*> achievementGoals_;
    std::vector<const core::BaseGoal*> dailyGoals_;
};

}  // namespace hw::progression

/*
 * Ties one callback to three events of two controllers, keeping each listener's id beside a shared
 * pointer to its controller so that Stop can take back what Start added. The callback gets false
 * for an achievement, true for daily progress or a new set of daily goals.
 */
#include "progression/goals/GoalsChangeWatch.h"

#include "progression/GoalsController.h"
#include "progression/goals/DailyGoalsController.h"

namespace hw::progression {

void GoalsChangeWatch::Start(std::shared_ptr<GoalsController> goals,
                             std::shared_ptr<DailyGoalsController> daily,
                             std::function<void(bool daily)> onChanged) {
    // A repeated Start would otherwise overwrite the earlier ids, and those listeners could no
    // longer be removed.
    Stop();
    goals_ = std::move(goals);
    daily_ = std::move(daily);
    if (goals_)
        achievementsListener_ =
            goals_->OnRefresh().Add([onChanged](const GoalClaimData&) { onChanged(false); });
    if (daily_) {
        dailyProgressListener_ =
            daily_->OnRefreshProgress().Add([onChanged](const GoalClaimData&) { onChanged(true); });
        dailyGoalsListener_ = daily_->OnRefreshGoals().Add([onChanged] { onChanged(true); });
    }
}

void GoalsChangeWatch::Stop() {
    if (goals_ && achievementsListener_) goals_->OnRefresh().Remove(achievementsListener_);
    if (daily_) {
        if (dailyProgressListener_) daily_->OnRefreshProgress().Remove(dailyProgressListener_);
        if (dailyGoalsListener_) daily_->OnRefreshGoals().Remove(dailyGoalsListener_);
    }
    // Zero means not subscribed, so a second Stop finds nothing to remove.
    achievementsListener_ = dailyProgressListener_ = dailyGoalsListener_ = 0;
    goals_.reset();
    daily_.reset();
}

}  // namespace hw::progression

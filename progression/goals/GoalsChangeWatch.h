#pragma once

#include <functional>
#include <memory>

#include "platform/engine/EngineEvent.h"
#include "progression/goals/GoalClaimData.h"

namespace hw::progression {

class DailyGoalsController;
class GoalsController;

// Hears every change of the achievements' and the daily goals' records (a badge recounts on each).
class GoalsChangeWatch {
  public:
    GoalsChangeWatch() = default;
    ~GoalsChangeWatch() { Stop(); }
    GoalsChangeWatch(const GoalsChangeWatch&) = delete;
    GoalsChangeWatch& operator=(const GoalsChangeWatch&) = delete;

    // onChanged(daily): a record of that kind changed, or a new day's goals came. Either may be absent.
    void Start(std::shared_ptr<GoalsController> goals, std::shared_ptr<DailyGoalsController> daily,
               std::function<void(bool daily)> onChanged);
    void Stop();

  private:
    std::shared_ptr<GoalsController> goals_;
    std::shared_ptr<DailyGoalsController> daily_;
    platform::EngineEvent<const GoalClaimData&>::Id achievementsListener_ = 0;
    platform::EngineEvent<const GoalClaimData&>::Id dailyProgressListener_ = 0;
    platform::EngineEvent<>::Id dailyGoalsListener_ = 0;
};

}  // namespace hw::progression

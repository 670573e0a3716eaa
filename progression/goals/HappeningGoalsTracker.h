#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/progression/BaseGoal.h"
#include "platform/runtime/Disposable.h"
#include "progression/goals/GoalTargets.h"
#include "progression/goals/GoalsData.h"
#include "progression/goals/IGoalTracker.h"

namespace hw::progression {

class DailyGoalsController;
class GoalsController;

// One point for each happening another subsystem reports (a need served, a situation ended, a skin
// bought, rent collected, a cut scene started): towards every achievement of a kind, the achievement of a
// slot, or both. The composition root says what to listen to.
class HappeningGoalsTracker final : public IGoalTracker {
  public:
    // What one happening counts for.
    struct Counts {
        bool kind = false;
        bool slot = false;
    };
    // Starts listening; onHappened runs at each happening; the handle stops it.
    using Listen = std::function<platform::Disposable(std::function<void(Counts)> onHappened)>;

    // kind: Unknown counts for no kind; slot: nullptr for no slot.
    HappeningGoalsTracker(std::shared_ptr<GoalsController> achievements,
                          std::shared_ptr<DailyGoalsController> daily, core::GoalKind kind,
                          std::string GoalsData::*slot, Listen listen);
    ~HappeningGoalsTracker() override;

    void Initialize() override;
    void Dispose() override;

  private:
    std::shared_ptr<GoalsController> achievements_;
    std::shared_ptr<DailyGoalsController> daily_;
    core::GoalKind kind_;
    std::string GoalsData::*slot_;
    Listen listen_;
    GoalTargets kindGoals_;
    int slotGoal_ = -1;
    platform::Disposable listening_;
};

}  // namespace hw::progression

#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/progression/BaseGoal.h"
#include "platform/engine/EngineEvent.h"
#include "progression/goals/GoalClaimData.h"

namespace hw::progression {

// The achievements: each climbs through its levels one claim at a time, keeping the progress collected
// beyond a claimed level. Records are stored under "GoalsClaimData" after every change (the store's next
// save commits them).
class GoalsController {
  public:
    static constexpr const char* kGoalsClaimDataKey = "GoalsClaimData";

    // The achievement list of the content.
    GoalsController();
    // Tests: this list instead.
    explicit GoalsController(std::vector<core::BaseGoal> goals);
    ~GoalsController();
    GoalsController(const GoalsController&) = delete;
    GoalsController& operator=(const GoalsController&) = delete;

    // May be absent.
    static GoalsController* Instance() { return instance_; }

    // Loads the records (once, at start).
    void Setup();
    void Dispose() {}
    bool IsSetUp() const { return isSetUp_; }

    const std::vector<core::BaseGoal>& Goals() const { return goals_; }
    const std::vector<GoalClaimData>& GoalsClaimData() const { return records_; }
    // The goal's id (its index in Goals), found by identity; -1 for a goal not in the list.
    int IndexOf(const core::BaseGoal& goal) const;
    // The id of the achievement with that name; -1 for an empty name or none.
    int IndexOfName(std::string_view localizedGoalName) const;
    int ReadyToClaimCount() const;

    // A goal not in the list is ignored.
    void AddCollectProgress(const core::BaseGoal& goal, int progress);
    // An id without a record is ignored.
    void AddCollectProgress(int goalId, int progress);
    // Claims the current level, whatever the state (callers offer it only when ready); the caller pays
    // its moneyReward. Nothing for an id, goal or level that is not there (logged).
    std::optional<core::LevelData> ClaimGoal(int goalId);

    // After every change of a record.
    platform::EngineEvent<const GoalClaimData&>& OnRefresh() { return onRefresh_; }

  private:
    GoalClaimData* Find(int goalId);
    void Save() const;

    std::vector<core::BaseGoal> goals_;
    bool ownGoals_ = false;
    bool isSetUp_ = false;
    std::vector<GoalClaimData> records_;
    platform::EngineEvent<const GoalClaimData&> onRefresh_;

    static inline GoalsController* instance_ = nullptr;
};

}  // namespace hw::progression

#pragma once

#include <cstdint>
#include <vector>

#include "core/progression/BaseGoal.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"
#include "progression/goals/GoalLevels.h"

namespace hw::progression {

// The daily goals' pools (content/settings/DailyGoalsContainer.json). A goal's daily id is its place in
// the three pools joined in the order hard, medium, easy.
struct DailyGoalsContainer : platform::ScriptableSingleton<DailyGoalsContainer> {
    static constexpr const char* kAssetPath = "DailyGoalsContainer";

    std::int32_t CountToSelect = 3;
    std::vector<core::BaseGoal> HardGoals;
    std::vector<core::BaseGoal> MediumGoals;
    std::vector<core::BaseGoal> EasyGoals;

    void Initialize();

    // -1 (logged "cant findGoal") for a goal in no pool; found by identity.
    int GetGoalId(const core::BaseGoal& goal) const;
    // Nothing (logged) for an id in no pool.
    const core::BaseGoal* GetGoalById(int id) const;
    // Every goal of the pools, hard first.
    std::vector<const core::BaseGoal*> AllGoals() const;
};
HW_JSON_RECORD(DailyGoalsContainer, CountToSelect, HardGoals, MediumGoals, EasyGoals)

}  // namespace hw::progression

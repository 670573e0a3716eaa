#pragma once

#include <string>
#include <vector>

#include "core/progression/BaseGoal.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"
#include "progression/goals/GoalLevels.h"

namespace hw::progression {

// The achievement list (content/settings/Achievements.json); an achievement's id is its index here.
struct AchievementsContainer : platform::ScriptableSingleton<AchievementsContainer> {
    static constexpr const char* kAssetPath = "Achievements";

    std::vector<core::BaseGoal> Goals;

    void Initialize() { MendGoalLevels(Goals, "Achievements"); }
};
HW_JSON_RECORD(AchievementsContainer, Goals)

}  // namespace hw::progression

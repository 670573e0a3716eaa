/*
 * Walks each goal's levels and raises amounts below 1 in place: 0 or -5 becomes 1, while 3 stays.
 */
#include "progression/goals/GoalLevels.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::progression {

void MendGoalLevels(std::vector<core::BaseGoal>& goals, std::string_view source) {
    for (core::BaseGoal& goal : goals)
        for (std::size_t i = 0; i < goal.LevelsData.size(); ++i) {
            core::LevelData& level = goal.LevelsData[i];
            if (level.amount >= 1) continue;
            // Comes before the assignment so that it reports the old amount; the level number
            // counts from 0.
            platform::Log::Warning(platform::Format("[{0}] '{1}' level {2} needs {3}; it needs 1", source,
                                                    goal.LocalizedGoalName, i, level.amount));
            level.amount = 1;
        }
}

}  // namespace hw::progression

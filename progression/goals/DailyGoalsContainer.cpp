/*
 * Maps daily goals to ids and back by walking the three pools as one joined list, so the walks
 * must share one pool order or saved records would name other goals.
 */
#include "progression/goals/DailyGoalsContainer.h"

#include "platform/runtime/Log.h"

namespace hw::progression {

void DailyGoalsContainer::Initialize() {
    if (CountToSelect < 0) {
        platform::Log::Warning("[DailyGoalsContainer] CountToSelect below 0; a day has no goals");
        CountToSelect = 0;
    }
    for (std::vector<core::BaseGoal>* pool : {&HardGoals, &MediumGoals, &EasyGoals})
        MendGoalLevels(*pool, "DailyGoalsContainer");
}

int DailyGoalsContainer::GetGoalId(const core::BaseGoal& goal) const {
    int offset = 0;
    for (const std::vector<core::BaseGoal>* pool : {&HardGoals, &MediumGoals, &EasyGoals}) {
        for (std::size_t i = 0; i < pool->size(); ++i)
            if (&(*pool)[i] == &goal) return offset + static_cast<int>(i);
        // Pools already passed shift the index: with 2 hard and 3 medium goals, the first easy
        // goal gets 0 + 2 + 3 = 5.
        offset += static_cast<int>(pool->size());
    }
    platform::Log::Error("cant findGoal");
    return -1;
}

const core::BaseGoal* DailyGoalsContainer::GetGoalById(int id) const {
    if (id < 0) {
        platform::Log::Error("Invalid goal ID");
        return nullptr;
    }
    for (const std::vector<core::BaseGoal>* pool : {&HardGoals, &MediumGoals, &EasyGoals}) {
        if (id < static_cast<int>(pool->size())) return &(*pool)[static_cast<std::size_t>(id)];
        // Undoes the offset of GetGoalId: with 2 hard and 3 medium goals, id 5 becomes 3, then 0,
        // and picks the first easy goal.
        id -= static_cast<int>(pool->size());
    }
    platform::Log::Error("Goal ID out of range");
    return nullptr;
}

// The pointers lead into the pool vectors, so adding or removing goals there can leave them
// dangling.
std::vector<const core::BaseGoal*> DailyGoalsContainer::AllGoals() const {
    std::vector<const core::BaseGoal*> all;
    for (const std::vector<core::BaseGoal>* pool : {&HardGoals, &MediumGoals, &EasyGoals})
        for (const core::BaseGoal& goal : *pool) all.push_back(&goal);
    return all;
}

}  // namespace hw::progression

/*
 * Translates the authored kind text of a goal into a GoalKind, which BaseGoal::Kind does afresh on
 * every call.
 */
#include "core/progression/BaseGoal.h"

#include <array>
#include <utility>

namespace hw::core {

GoalKind GoalKindFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, GoalKind>, 13> kKinds{{
        {"StoryGoal", GoalKind::StoryGoal},
        {"AreaGoal", GoalKind::AreaGoal},
        {"InteractiveGoal", GoalKind::InteractiveGoal},
        {"AreaInteractiveGoal", GoalKind::AreaInteractiveGoal},
        {"CategoryGoal", GoalKind::CategoryGoal},
        {"RelationshipGoal", GoalKind::RelationshipGoal},
        {"FindWorkGoal", GoalKind::FindWorkGoal},
        {"ChildGoal", GoalKind::ChildGoal},
        {"StatGoal", GoalKind::StatGoal},
        {"NeedsGoal", GoalKind::NeedsGoal},
        {"SituationGoal", GoalKind::SituationGoal},
        {"GhostGoal", GoalKind::GhostGoal},
        {"UnlockHouseGoal", GoalKind::UnlockHouseGoal},
    }};
    // The match is exact and case-sensitive, so "StatGoal" is found while "statGoal" is not.
    for (const auto& [n, k] : kKinds)
        if (n == name) return k;
    // Empty text also ends here, so a goal with no kind answers true to Is(GoalKind::Unknown).
    return GoalKind::Unknown;
}

}  // namespace hw::core

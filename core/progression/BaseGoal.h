#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/AreaType.h"
#include "core/model/RelationshipType.h"
#include "core/model/StatType.h"
#include "core/model/WorkType.h"
#include "platform/runtime/Json.h"

namespace hw::core {

// What counts towards a goal. Authored by name ("kind") so that content stays readable.
enum class GoalKind : std::int32_t {
    Unknown = 0,
    StoryGoal,
    AreaGoal,
    InteractiveGoal,
    AreaInteractiveGoal,
    CategoryGoal,
    RelationshipGoal,
    FindWorkGoal,
    ChildGoal,
    StatGoal,
    NeedsGoal,
    SituationGoal,
    GhostGoal,
    UnlockHouseGoal,
};

// Unknown for a name that is no kind.
GoalKind GoalKindFromName(std::string_view name);

// One level of a goal: what it needs and what its claim pays.
struct LevelData {
    std::int32_t moneyReward = 0;
    std::int32_t amount = 0;
};
HW_JSON_RECORD(LevelData, moneyReward, amount)

// A goal of the story chains, the achievements or the daily pools. Every kind shares this record; a kind
// reads only its own fields. Action and category types are kept as their stored numbers because their
// enums live in the subsystems above.
struct BaseGoal {
    std::string kind;
    std::string LocalizedGoalName;
    std::vector<LevelData> LevelsData;

    core::AreaType AreaType = core::AreaType::None;         // AreaGoal
    bool IsUnlockStage = false;                             // AreaGoal
    std::int32_t UnlockStageIndex = 0;                      // AreaGoal
    std::int32_t ActionType = 0;                            // InteractiveGoal
    std::vector<core::AreaType> AreaTypes;                  // AreaInteractiveGoal
    std::int32_t ActionCategoryType = 0;                    // CategoryGoal
    std::vector<core::RelationshipType> RelationshipTypes;  // RelationshipGoal
    std::vector<core::WorkType> ExcludeWorkTypes;           // FindWorkGoal
    core::StatType StatType = core::StatType::None;         // StatGoal

    GoalKind Kind() const { return GoalKindFromName(kind); }
    bool Is(GoalKind k) const { return Kind() == k; }
};
HW_JSON_RECORD(BaseGoal, kind, LocalizedGoalName, LevelsData, AreaType, IsUnlockStage, UnlockStageIndex,
               ActionType, AreaTypes, ActionCategoryType, RelationshipTypes, ExcludeWorkTypes, StatType)

}  // namespace hw::core

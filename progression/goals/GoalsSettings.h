#pragma once

#include <string>

#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::progression {

// How the daily-goals list shows a goal of one kind.
struct DailyGoalViewData {
    std::string sprite;
    std::string localizedDescriptionText;  // a key of "GoalsTable": how to reach such a goal
};
HW_JSON_RECORD(DailyGoalViewData, sprite, localizedDescriptionText)

// The goal popups' looks and texts (content/settings/GoalsSettings.json).
struct GoalsSettings : platform::ScriptableSingleton<GoalsSettings> {
    static constexpr const char* kAssetPath = "GoalsSettings";

    std::string DailyGoalMoneyRewardSprite = "hud/money_icon";
    DailyGoalViewData InteractiveGoalsViewData;
    DailyGoalViewData SituationsGoalsViewData;
    DailyGoalViewData NeedsGoalsViewData;
    DailyGoalViewData GhostGoalsViewData;
    DailyGoalViewData CategoryGoalsViewData;
};
HW_JSON_RECORD(GoalsSettings, DailyGoalMoneyRewardSprite, InteractiveGoalsViewData, SituationsGoalsViewData,
               NeedsGoalsViewData, GhostGoalsViewData, CategoryGoalsViewData)

}  // namespace hw::progression

#pragma once

#include <string>

#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::progression {

// The achievements some trackers count without looking at their kind (content/settings/GoalsData.json),
// each named by its LocalizedGoalName in the achievement list; empty leaves the slot unset.
struct GoalsData : platform::ScriptableSingleton<GoalsData> {
    static constexpr const char* kAssetPath = "GoalsData";

    std::string BuyFurnitureGoal;  // a furniture skin is bought
    std::string CutSceneGoal;      // a house cut scene starts
    std::string MoneyEarnGoal;     // the balance rises (by the rise)
    std::string MoneySpendGoal;    // the balance falls (by the fall)
    std::string BaseNeedsGoal;     // a need is served
    std::string RentGoal;          // rent is collected
    std::string SituationGoal;     // a situation is solved
};
HW_JSON_RECORD(GoalsData, BuyFurnitureGoal, CutSceneGoal, MoneyEarnGoal, MoneySpendGoal, BaseNeedsGoal,
               RentGoal, SituationGoal)

}  // namespace hw::progression

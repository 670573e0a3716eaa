/*
 * Decides whether an area goal is complete by comparing bought stages with the unlock order,
 * keeping no state of its own. The member entry point turns away other goal kinds and makes sure
 * the owned house is the one loaded, then hands its areas to the static rule. The two failures
 * answer differently: no usable house means not complete, an area missing from the order means
 * complete.
 */
#include "progression/goals/AreaGoalCompletionCheck.h"

#include <algorithm>

#include "core/house/HouseIndexContainer.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/areas/AreasController.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::progression {

bool AreaGoalCompletionCheck::IsGoalComplete(const core::BaseGoal& goal) const {
    if (!goal.Is(core::GoalKind::AreaGoal)) return false;
    const int owned = core::HouseIndexContainer::PrefsHouseIndex();
    house::HousesContainer* houses = house::HousesContainer::Instance();
    const house::House* house = houses ? houses->CurrentHouse() : nullptr;
    // The shown house is the only one whose areas are loaded; a visit elsewhere decides nothing.
    if (!house || core::HouseIndexContainer::Instance().HouseIndex() != owned || !house->AreasController()) {
        platform::Log::Error(
            platform::Format("[SequenceGoalsController] Can't evaluate AreaGoal: the owned house {0} is not "
                             "loaded; treated as not completed",
                             owned));
        return false;
    }
    return IsAreaGoalComplete(goal, *house->AreasController());
}

bool AreaGoalCompletionCheck::IsAreaGoalComplete(const core::BaseGoal& goal,
                                                 const house::AreasController& areas) {
    const auto& order = areas.areaLocationsData;
    auto own = std::find_if(order.begin(), order.end(),
                            [&](const house::AreaLocationData& a) { return a.areaType == goal.AreaType; });
    if (own == order.end()) {
        platform::Log::Error(
            platform::Format("[{0}] {1} references {2}, ", "SequenceGoalsController", "AreaGoal",
                             core::EnumName(goal.AreaType)) +
            platform::Format("but owned house {0} doesn't contain this area type. Treating as completed to "
                             "avoid deadlock.",
                             core::HouseIndexContainer::PrefsHouseIndex()));
        return true;
    }
    for (auto it = order.begin(); it != order.end(); ++it) {
        // The max keeps the clamp's upper bound from falling below its lower one when an area has
        // no stages; clamp is undefined for such bounds.
        const int last = std::max(0, areas.GetAreaStagesCount(it->areaType) - 1);
        const int reached = std::clamp(areas.GetAreaUnlockIndex(it->areaType), 0, last);
        // The first unfinished area settles the answer: past the goal's area it proves the goal
        // done, before it the goal is blocked. With A at its last stage 2 and B at 1 of last 3, a
        // stage goal on B with index 1 is complete and one with index 2 is not.
        if (reached == last) continue;
        if (it > own) return true;
        if (it == own) return goal.IsUnlockStage && reached >= goal.UnlockStageIndex;
        return false;
    }
    return true;
}

}  // namespace hw::progression

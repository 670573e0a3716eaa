/*
 * Answers from the present state of the house whether a goal is already met, without changing
 * anything. Area goals go to the area check; work, child and relationship goals are tested against
 * the members' records until one matches.
 */
#include "life/goals/HouseholdGoalCompletionCheck.h"

#include "life/goals/HouseholdRecords.h"
#include "people/household/HousePeopleContainer.h"
#include "people/records/AllPeopleDataContainer.h"
#include "progression/goals/AreaGoalCompletionCheck.h"
#include "progression/goals/RelationshipGoalMatcher.h"
#include "progression/goals/WorkGoalMatcher.h"

namespace hw::life {

using core::GoalKind;

HouseholdGoalCompletionCheck::HouseholdGoalCompletionCheck(
    std::shared_ptr<progression::AreaGoalCompletionCheck> areas,
    std::shared_ptr<people::HousePeopleContainer> household,
    std::shared_ptr<people::AllPeopleDataContainer> people)
    : areas_(std::move(areas)), household_(household.get()), people_(std::move(people)) {}

bool HouseholdGoalCompletionCheck::IsGoalComplete(const core::BaseGoal& goal) const {
    const GoalKind kind = goal.Kind();
    // Decided before the household is looked up, so area goals can be answered even when the scene
    // object is gone.
    if (kind == GoalKind::AreaGoal) return areas_ && areas_->IsGoalComplete(goal);
    // The conditional below treats whatever is neither work nor child as a relationship goal, so a
    // kind let through here needs its own branch there.
    if (kind != GoalKind::FindWorkGoal && kind != GoalKind::ChildGoal && kind != GoalKind::RelationshipGoal)
        return false;
    people::HousePeopleContainer* household = household_.Get();
    if (!household || !people_) return false;
    for (int id : household->GetAllHousePeopleIds()) {
        const people::AllPersonData* person = HouseholdRecords::Find(*people_, id);
        if (!person) continue;
        const bool reached =
            kind == GoalKind::FindWorkGoal
                ? progression::WorkGoalMatcher::IsWorkTypeMatchingGoal(goal, HouseholdRecords::Work(*person))
            : kind == GoalKind::ChildGoal ? HouseholdRecords::HasChild(*person)
                                          : progression::RelationshipGoalMatcher::IsPersonTypeMatchingGoal(
                                                goal, HouseholdRecords::Relationship(*person));
        // One member is enough: with three ids and a child on the second, the third is not looked
        // up. An empty house falls through to false.
        if (reached) return true;
    }
    return false;
}

}  // namespace hw::life

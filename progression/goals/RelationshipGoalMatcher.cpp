/*
 * Decides whether a stage satisfies a goal by looking it up in the goal's own list.
 */
#include "progression/goals/RelationshipGoalMatcher.h"

#include <algorithm>

namespace hw::progression {

using core::RelationshipType;

bool RelationshipGoalMatcher::IsPersonTypeMatchingGoal(const core::BaseGoal& goal,
                                                       RelationshipType personType) {
    // Tested first, so a None in the goal's list matches nobody.
    if (personType == RelationshipType::None) return false;
    auto lists = [&goal](RelationshipType type) {
        return std::find(goal.RelationshipTypes.begin(), goal.RelationshipTypes.end(), type) !=
               goal.RelationshipTypes.end();
    };
    if (lists(personType)) return true;
    // Works one way: a goal listing Texting accepts DinderSearch, but one listing only
    // DinderSearch does not accept Texting.
    return IsPartnerSearchSubState(personType) && lists(RelationshipType::Texting);
}

bool RelationshipGoalMatcher::IsPartnerSearchSubState(RelationshipType type) {
    return type == RelationshipType::DinderSearch || type == RelationshipType::FriendsSearch ||
           type == RelationshipType::EventsSearch;
}

}  // namespace hw::progression

/*
 * Checks which relationship stage of a person satisfies a goal that lists the stages it accepts;
 * one test body builds the goal from each case and asks the static matcher.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progression/goals/RelationshipGoalMatcher.h"

namespace hw::progression {
namespace {

using core::RelationshipType;

struct MatchCase {
    // Becomes part of the test's name, so it must be letters and digits and differ from the other
    // cases.
    std::string name;
    std::vector<RelationshipType> goal;
    RelationshipType person;
    bool matches;
};

class RelationshipGoalMatcherTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(RelationshipGoalMatcherTest, MatchesByTheListedStagesAndTheSearchesAsTexting) {
    core::BaseGoal goal;
    goal.kind = "RelationshipGoal";
    goal.RelationshipTypes = GetParam().goal;
    EXPECT_EQ(RelationshipGoalMatcher::IsPersonTypeMatchingGoal(goal, GetParam().person), GetParam().matches);
}

// The searches are the odd ones: a friends search counts as Texting, while an events search does
// not count as LookingForPartner. None is no stage to match, even when both sides hold it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RelationshipGoalMatcherTest,
    ::testing::Values(
        MatchCase{
            "FriendsSearchIsTexting", {RelationshipType::Texting}, RelationshipType::FriendsSearch, true},
        MatchCase{"SearchIsNotLookingForPartner",
                  {RelationshipType::LookingForPartner},
                  RelationshipType::EventsSearch,
                  false},
        MatchCase{"MarriedListed", {RelationshipType::Married}, RelationshipType::Married, true},
        MatchCase{"DatingIsNotMarried", {RelationshipType::Married}, RelationshipType::Dating, false},
        MatchCase{"NoStageMatchesNothing", {RelationshipType::None}, RelationshipType::None, false}),
    [](const ::testing::TestParamInfo<MatchCase>& info) { return info.param.name; });

}  // namespace
}  // namespace hw::progression

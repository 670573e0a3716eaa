/*
 * Checks how two trackers turn play into goal progress: one from rises in a person's saved stats,
 * the other from actions ordered through the house menu. Each test acts on the people or the menu
 * and then reads collectProgress by the goal's position in the list given to GoalsController. Both
 * trackers are initialized after the goals are set up and the person is added.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "life/goals/InteractiveGoalsTracker.h"
#include "life/goals/PersonStatsGoalsTracker.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"
#include "people/records/PersonDataContainer.h"
#include "people/records/PersonStatsData.h"
#include "platform/runtime/Preferences.h"
#include "progression/GoalsController.h"
#include "tests/life/HouseMenuFixture.h"
#include "tests/support/PopupTestTools.h"

namespace hw::life {
namespace {

using platform::Preferences;
using namespace hw::life::test_support;

core::BaseGoal StatGoal(core::StatType stat) {
    core::BaseGoal goal;
    goal.kind = "StatGoal";
    goal.StatType = stat;
    goal.LevelsData.push_back({100, 1000});
    return goal;
}

class PersonStatsGoalsTrackerTest : public ::testing::Test {
  protected:
    // Happiness 40 and health 50 are set before the tracker is initialized, so they are the
    // starting values that later saves are measured against.
    PersonStatsGoalsTrackerTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        auto person = std::make_shared<people::AllPersonData>(people::PersonSetupData{});
        person->personStatsData->happiness = 40;
        person->personStatsData->health = 50;
        id_ = people_->AddNewPerson(person);
        goals_->Setup();
        tracker_.Initialize();
    }
    // The tracker is disposed while the preferences still exist.
    ~PersonStatsGoalsTrackerTest() override {
        tracker_.Dispose();
        Preferences::SetCurrent(nullptr);
    }

    void Save(int happiness, int health) {
        std::shared_ptr<people::AllPersonData> data = people_->GetPersonDataContainer(id_)->AllPersonData();
        data->personStatsData->happiness = happiness;
        data->personStatsData->health = health;
        people_->SavePersonData(id_, data);
    }
    int Progress(int goal) const {
        return goals_->GoalsClaimData()[static_cast<std::size_t>(goal)].collectProgress;
    }

    std::shared_ptr<people::AllPeopleDataContainer> people_ =
        std::make_shared<people::AllPeopleDataContainer>();
    // Health has no goal here, so its rise from 50 to 60 in the test must not show up under
    // Intellect at position 1.
    std::shared_ptr<progression::GoalsController> goals_ =
        std::make_shared<progression::GoalsController>(std::vector<core::BaseGoal>{
            StatGoal(core::StatType::Happiness), StatGoal(core::StatType::Intellect)});
    PersonStatsGoalsTracker tracker_{people_, goals_};
    int id_ = 0;
};

// Happiness 40 -> 30 -> 45 counts 15, not 5; a stat without an achievement counts for nothing.
TEST_F(PersonStatsGoalsTrackerTest, CountsEachRiseFromTheLastSavedValue) {
    // Happiness falls from 40 to 30: the fall takes nothing off, but 30 becomes the value the next
    // save is compared with.
    Save(30, 60);
    Save(45, 60);
    EXPECT_EQ(Progress(0), 15);
    EXPECT_EQ(Progress(1), 0);
}

// An ordered action counts once for the first achievement of its type; what a person takes up on their
// own counts for nothing.
class InteractiveGoalsTrackerTest : public test_support::HouseMenuFixture {
  protected:
    static core::BaseGoal Reading() {
        core::BaseGoal goal;
        goal.kind = "InteractiveGoal";
        goal.ActionType = static_cast<std::int32_t>(people::ActionType::BookshelfRead);
        goal.LevelsData.push_back({100, 5});
        return goal;
    }
    int Progress(int goal) const {
        return goals_->GoalsClaimData()[static_cast<std::size_t>(goal)].collectProgress;
    }

    // Two identical goals, so that counting for the first can be told apart from counting for
    // every match.
    std::shared_ptr<progression::GoalsController> goals_ =
        std::make_shared<progression::GoalsController>(std::vector<core::BaseGoal>{Reading(), Reading()});
};

TEST_F(InteractiveGoalsTrackerTest, OnlyAnOrderedActionCountsAndOnlyForTheFirstGoalOfItsType) {
    // All actions get the type the goals ask for, so a missing count cannot be explained by a
    // wrong type.
    for (PersonAnimationAction* action : actions_) action->SetActionType(people::ActionType::BookshelfRead);
    Person& ann = AddPerson(1, {0, 0, 0});
    goals_->Setup();
    InteractiveGoalsTracker tracker(hw::testing::Borrow(household_), hw::testing::Borrow(&menu_), goals_,
                                    nullptr, nullptr);
    tracker.Initialize();

    bool completed = false;
    // Latches the Completed state, which the action may already have left by the time the run
    // ends.
    platform::Subscription watch = actions_[0]->ActionState().Subscribe(
        [&completed](ActionState state) { completed = completed || state == ActionState::Completed; });
    Live(ann).DoAction(actions_[0], true, 1.0f);
    Run(2);
    watch.Dispose();
    // Without a finished action, the zero progress below would prove nothing.
    ASSERT_TRUE(completed);
    EXPECT_EQ(Progress(0), 0);

    // The person is selected before the tap, so that the menu opened by it gives the order to her.
    selection_->SetPersonActive(&ann);
    Tap({0, 0, 5});
    std::vector<platform::Button*> buttons = MenuButtons();
    ASSERT_EQ(buttons.size(), 2u);
    ASSERT_TRUE(buttons[1]->Click());
    // Waits for the full length of an ordered action plus one second, since progress is expected
    // only once it has finished.
    Run(PersonLiveActionController::GetActionDuration(
            PersonLiveActionController::ActionPlayType::Interactive) +
        1);
    EXPECT_EQ(Progress(0), 1);
    EXPECT_EQ(Progress(1), 0);
    tracker.Dispose();
}

}  // namespace
}  // namespace hw::life

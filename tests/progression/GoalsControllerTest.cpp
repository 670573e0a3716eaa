/*
 * Checks how long-running goals collect progress, move through their levels and are stored, and
 * how trackers feed them. The fixture sets up an empty store and a log sink, and Start() builds a
 * controller over a given list of goals; a second Start() in one test reads back what the first
 * stored. Records are found by the goal's position in that list. The later tests put trackers in
 * front of the controller, which turn situations and changes of money into progress through goal
 * names kept in a shared GoalsData instance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/economy/MoneyController.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "progression/GoalsController.h"
#include "progression/goals/GoalLevels.h"
#include "progression/goals/GoalTargets.h"
#include "progression/goals/GoalsData.h"
#include "progression/goals/HappeningGoalsTracker.h"
#include "progression/goals/MoneyGoalsTracker.h"
#include "services/analytics/AnalyticsController.h"

namespace hw::progression {
namespace {

using platform::Preferences;

// Keeps the text of each message in order, so a test can compare a whole line or look at the last
// one.
class LogLines final : public platform::ILogSink {
  public:
    void Write(const platform::LogEntry& entry) override { lines.push_back(entry.message); }
    std::vector<std::string> lines;
};

core::BaseGoal Goal(std::string name, std::vector<int> amounts, std::string kind = "InteractiveGoal") {
    core::BaseGoal goal;
    goal.kind = std::move(kind);
    goal.LocalizedGoalName = std::move(name);
    // Rewards start at 100 and double with each level, so {10, 20, 40} pays 100, 200 and 400 and
    // the reward tells which level was claimed.
    int reward = 100;
    for (int amount : amounts) {
        goal.LevelsData.push_back({reward, amount});
        reward *= 2;
    }
    return goal;
}

class GoalsControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        platform::Log::AddSink(log_);
    }
    void TearDown() override {
        // The log is shared by the whole process, so a sink left in it would go on collecting
        // lines from later tests.
        platform::Log::RemoveSink(log_);
        Preferences::SetCurrent(nullptr);
    }

    // Setup() loads the stored records, so anything a test puts in the store must be there before
    // this call.
    GoalsController& Start(std::vector<core::BaseGoal> goals) {
        controller_ = std::make_unique<GoalsController>(std::move(goals));
        controller_->Setup();
        return *controller_;
    }
    // The id is the position in the list. at() throws for a missing record instead of reading past
    // the end.
    const GoalClaimData& Record(int id) const {
        return controller_->GoalsClaimData().at(static_cast<size_t>(id));
    }

    std::shared_ptr<LogLines> log_ = std::make_shared<LogLines>();
    std::unique_ptr<GoalsController> controller_;
};

TEST_F(GoalsControllerTest, AClaimCarriesTheSurplusIntoTheNextLevel) {
    GoalsController& goals = Start({Goal("read", {10, 20, 40})});
    // Progress is kept beyond the target: 25 of 10. The claim takes off 10, which leaves 15 of 20
    // on the second level, and 5 more make it ready.
    goals.AddCollectProgress(0, 25);
    EXPECT_EQ(Record(0).goalState, GoalState::ReadyToClaim);

    std::optional<core::LevelData> claimed = goals.ClaimGoal(0);
    ASSERT_TRUE(claimed);
    EXPECT_EQ(claimed->moneyReward, 100);
    EXPECT_EQ(Record(0).levelIndex, 1);
    EXPECT_EQ(Record(0).collectProgress, 15);
    EXPECT_EQ(Record(0).maxProgress, 20);
    EXPECT_EQ(Record(0).goalState, GoalState::None);

    goals.AddCollectProgress(0, 5);
    EXPECT_EQ(Record(0).goalState, GoalState::ReadyToClaim);
}

TEST_F(GoalsControllerTest, ASurplusThatCoversTheNextLevelLeavesItReadyAtOnce) {
    GoalsController& goals = Start({Goal("read", {10, 20})});
    // The claim leaves 35 - 10 = 25, already past the 20 of the second level, so it is ready
    // without further progress.
    goals.AddCollectProgress(0, 35);
    goals.ClaimGoal(0);
    EXPECT_EQ(Record(0).goalState, GoalState::ReadyToClaim);
    EXPECT_EQ(Record(0).collectProgress, 25);
}

TEST_F(GoalsControllerTest, TheLastLevelsClaimFinishesTheGoalForGood) {
    GoalsController& goals = Start({Goal("read", {1, 2})});
    goals.AddCollectProgress(0, 1);
    goals.ClaimGoal(0);
    goals.AddCollectProgress(0, 2);
    // The last level pays 200. There is no level to carry progress into, so the 2 units stay in
    // the record.
    ASSERT_EQ(goals.ClaimGoal(0)->moneyReward, 200);
    EXPECT_EQ(Record(0).goalState, GoalState::AllClaimed);

    int refreshes = 0;
    // Added after the claims, so it counts only what the last call sends, which must be nothing.
    goals.OnRefresh().Add([&](const GoalClaimData&) { ++refreshes; });
    goals.AddCollectProgress(0, 5);
    EXPECT_EQ(Record(0).collectProgress, 2);
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(goals.GoalsClaimData().size(), 1u);
}

TEST_F(GoalsControllerTest, RecordsComeBackFromTheStoreInTheirSavedForm) {
    {
        // The block ends the reference but not the controller, so the text read below was written
        // as the changes were made, not on shutdown.
        GoalsController& goals = Start({Goal("read", {10, 20}), Goal("sleep", {3})});
        goals.AddCollectProgress(1, 4);
        goals.AddCollectProgress(0, 12);
        goals.ClaimGoal(0);
    }
    // The exact text fixes the order of the keys and the nested form of the state, which records
    // saved earlier depend on. Goal 0 keeps 12 - 10 = 2 on its second level; goal 1 keeps 4 of 3
    // and is ready, state 1.
    EXPECT_EQ(Preferences::Current().GetString(GoalsController::kGoalsClaimDataKey),
              R"([{"goalId":0,"levelIndex":1,"collectProgress":2,"maxProgress":20,"goalState":{"Value":0,)"
              R"("HasValue":true}},{"goalId":1,"levelIndex":0,"collectProgress":4,"maxProgress":3,)"
              R"("goalState":{"Value":1,"HasValue":true}}])");

    Start({Goal("read", {10, 20}), Goal("sleep", {3})});
    EXPECT_EQ(Record(0).levelIndex, 1);
    EXPECT_EQ(Record(0).collectProgress, 2);
    EXPECT_EQ(Record(1).goalState, GoalState::ReadyToClaim);
}

TEST_F(GoalsControllerTest, AGoalWithoutLevelsNeedsOneAndIsNamedOnce) {
    Start({Goal("read", {5}), Goal("empty", {})});
    // The goal keeps a record with a target of 1, because dropping it would move the records of
    // the goals after it.
    EXPECT_EQ(Record(1).maxProgress, 1);
    int warnings = 0;
    for (const std::string& line : log_->lines)
        warnings +=
            line ==
            "GoalsController.Load: goal at index 1 has no LevelsData (null or empty). Using maxProgress=1 so "
            "save data stays aligned with Goals list indices.";
    // One warning for the goal, however many steps of the load look at its levels.
    EXPECT_EQ(warnings, 1);
    EXPECT_FALSE(controller_->ClaimGoal(1));
    EXPECT_EQ(log_->lines.back(), "GoalsController.ClaimGoal: goal 1 has no level data.");
}

TEST_F(GoalsControllerTest, ALevelThatNeedsNothingFromTheContentNeedsOne) {
    std::vector<core::BaseGoal> goals{Goal("read", {0, -3, 5})};
    // Changes the list in place. Levels are numbered from 0 in the message, so level 1 is the
    // second one, with -3.
    MendGoalLevels(goals, "Achievements");
    EXPECT_EQ(goals[0].LevelsData[0].amount, 1);
    EXPECT_EQ(goals[0].LevelsData[1].amount, 1);
    EXPECT_EQ(goals[0].LevelsData[2].amount, 5);
    EXPECT_EQ(log_->lines.back(), "[Achievements] 'read' level 1 needs -3; it needs 1");
}

// A stored text and the record expected after loading it. The state and target are not compared
// when no records are expected.
struct BadStore {
    const char* name;
    const char* stored;
    GoalState state;
    int maxProgress;
    size_t records;
};

class GoalsControllerStoreTest : public GoalsControllerTest,
                                 public ::testing::WithParamInterface<BadStore> {};

// A stored list that does not parse starts over; one with a state or target that cannot be is mended; a
// record of an id past the list is dropped.
TEST_P(GoalsControllerStoreTest, MendsWhatItCannotUse) {
    Preferences::Current().SetString(GoalsController::kGoalsClaimDataKey, GetParam().stored);
    Start({Goal("read", {10})});
    ASSERT_EQ(controller_->GoalsClaimData().size(), GetParam().records);
    // Without a record, Record(0) would throw, so the size check is the whole test for that row.
    if (GetParam().records == 0) return;
    EXPECT_EQ(Record(0).goalState, GetParam().state);
    EXPECT_EQ(Record(0).maxProgress, GetParam().maxProgress);
}

// The goal itself needs 10, so a list that starts over shows 10. A stored target of 0 becomes 1
// instead, and its ready state falls back to None because the progress of 0 does not reach it.
// State 7 is unknown and becomes None too.
INSTANTIATE_TEST_SUITE_P(
    Stores, GoalsControllerStoreTest,
    ::testing::Values(BadStore{"NotJson", "[{", GoalState::None, 10, 1},
                      BadStore{"UnknownState",
                               R"([{"goalId":0,"levelIndex":0,"collectProgress":3,"maxProgress":10,)"
                               R"("goalState":{"Value":7,"HasValue":true}}])",
                               GoalState::None, 10, 1},
                      BadStore{"ZeroTarget",
                               R"([{"goalId":0,"levelIndex":0,"collectProgress":0,"maxProgress":0,)"
                               R"("goalState":{"Value":1,"HasValue":true}}])",
                               GoalState::None, 1, 1},
                      BadStore{"IdPastTheList",
                               R"([{"goalId":4,"levelIndex":0,"collectProgress":0,"maxProgress":1,)"
                               R"("goalState":{"Value":0,"HasValue":true}}])",
                               GoalState::None, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GoalsControllerTest, TargetsCountForTheFirstMatchOrForEveryMatch) {
    GoalsController& goals = Start({Goal("a", {5}), Goal("b", {5}), Goal("c", {5}, "NeedsGoal")});
    GoalTargets interactive(&goals, nullptr, core::GoalKind::InteractiveGoal);
    // The predicate accepts every goal, so the first of the right kind takes the unit alone.
    interactive.AddToFirst(1, [](const core::BaseGoal&) { return true; });
    EXPECT_EQ(Record(0).collectProgress, 1);
    EXPECT_EQ(Record(1).collectProgress, 0);
    // Both interactive goals gain 2, which brings them to 3 and 2, while the goal of the other
    // kind stays at 0.
    interactive.AddToEvery(2);
    EXPECT_EQ(Record(0).collectProgress, 3);
    EXPECT_EQ(Record(1).collectProgress, 2);
    EXPECT_EQ(Record(2).collectProgress, 0);
}

// A situation that ends badly counts for the situation goals but not for the slot of solved ones; the
// tracker stops listening when disposed.
TEST_F(GoalsControllerTest, AHappeningCountsForItsKindItsSlotOrBoth) {
    auto slots = std::make_shared<GoalsData>();
    // The slot holds a goal's name, and that is how the second goal is found; the first is found
    // by its kind.
    slots->SituationGoal = "solved";
    GoalsData::SetInstanceForTests(slots);
    GoalsController& goals = Start({Goal("any", {5}, "SituationGoal"), Goal("solved", {5}, "")});
    std::function<void(HappeningGoalsTracker::Counts)> report;
    bool stopped = false;
    // The fixture owns the controller, so the shared pointer gets a deleter that does nothing; a
    // normal one would delete it twice.
    HappeningGoalsTracker tracker(std::shared_ptr<GoalsController>(&goals, [](GoalsController*) {}), nullptr,
                                  core::GoalKind::SituationGoal, &GoalsData::SituationGoal,
                                  [&](std::function<void(HappeningGoalsTracker::Counts)> onHappened) {
                                      // Keeps the tracker's callback, so the test can report
                                      // happenings itself. The returned Disposable shows when the
                                      // tracker lets go.
                                      report = std::move(onHappened);
                                      return platform::Disposable([&] { stopped = true; });
                                  });
    tracker.Initialize();
    // The first report counts for the kind only and the second for both, so the kind reaches 2 and
    // the slot 1.
    report({true, false});
    report({true, true});
    EXPECT_EQ(Record(0).collectProgress, 2);
    EXPECT_EQ(Record(1).collectProgress, 1);
    tracker.Dispose();
    EXPECT_TRUE(stopped);
    // The instance is shared by the process and would otherwise still name these goals in the next
    // test.
    GoalsData::ResetForTests();
}

class MoneyGoalsTrackerTest : public GoalsControllerTest {
  protected:
    void SetUp() override {
        // The base runs first because it creates the store that the balance is written to. The
        // balance must be there before the money controller's Setup(), so that the tests begin
        // from 100.
        GoalsControllerTest::SetUp();
        auto slots = std::make_shared<GoalsData>();
        slots->MoneyEarnGoal = "earn";
        slots->MoneySpendGoal = "spend";
        GoalsData::SetInstanceForTests(slots);
        Preferences::Current().SetInt(core::MoneyController::kMoneyKey, 100);
        money_ = std::make_shared<core::MoneyController>(std::make_shared<services::AnalyticsController>());
        money_->Setup();
    }
    void TearDown() override {
        // The tracker goes first, while the slots and the store it was set up with are still in
        // place.
        tracker_.reset();
        GoalsData::ResetForTests();
        GoalsControllerTest::TearDown();
    }
    // Call Start() before this: it wraps the controller that exists now, without taking ownership.
    void Track() {
        auto goals = std::shared_ptr<GoalsController>(controller_.get(), [](GoalsController*) {});
        tracker_ = std::make_unique<MoneyGoalsTracker>(money_, goals);
        tracker_->Initialize();
    }

    std::shared_ptr<core::MoneyController> money_;
    std::unique_ptr<MoneyGoalsTracker> tracker_;
};

TEST_F(MoneyGoalsTrackerTest, RisesCountAsEarnedAndFallsAsSpentButGoalRewardsForNeither) {
    // Targets of 1000 stay out of reach, so neither goal becomes ready and stops counting.
    Start({Goal("earn", {1000}, ""), Goal("spend", {1000}, "")});
    Track();
    money_->AddMoney("job_claim", 150, {}, false);
    money_->AddMoney("buy_area", -50, {}, false);
    EXPECT_EQ(Record(0).collectProgress, 150);
    EXPECT_EQ(Record(1).collectProgress, 50);

    // Raises the balance from 200 to 500 without touching the earned progress.
    MoneyGoalsTracker::PayGoalReward(*money_, "goal_collect", 300, {});
    EXPECT_EQ(money_->Money().Value(), 500);
    EXPECT_EQ(Record(0).collectProgress, 150);
    EXPECT_TRUE(MoneyGoalsTracker::IsActive());
    // The paid reward is the balance to count from, not a rise still to come.
    money_->AddMoney("job_claim", 10, {}, false);
    // Only the 10 are added to 150. Had the tracker still counted from 200, the rise to 510 would
    // have added 310.
    EXPECT_EQ(Record(0).collectProgress, 160);
}

}  // namespace
}  // namespace hw::progression

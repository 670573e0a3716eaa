/*
 * Checks how the goals of a day are drawn, stored, found again after a restart and claimed. The
 * goal pools, the feature gate, the areas and the clock belong to the fixture and outlive the
 * controller, so a test changes them and calls Start() again to act out a restart; only the
 * preference store carries the day from one controller to the next. Rows of the day hold goal ids,
 * which the helpers look up in the pools. The table of cases at the end asks the selector
 * directly, without a controller.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/progression/ITrophyRoadFeatures.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/Random.h"
#include "progression/goals/DailyGoalsContainer.h"
#include "progression/goals/DailyGoalsController.h"
#include "progression/goals/DailyGoalsSelector.h"
#include "progression/goals/IInteractiveGoalAreas.h"

namespace hw::progression {
namespace {

using core::TrophyRoadUnlockFeatureType;
using platform::DateTime;
using platform::Preferences;

// A feature gate opened by hand. It keeps one waiting callback per feature, so a second wait for
// the same feature replaces the first.
class Features final : public core::ITrophyRoadFeatures {
  public:
    bool IsFeatureUnlocked(TrophyRoadUnlockFeatureType feature) const override {
        return open.count(feature) > 0;
    }
    void WaitFeatureUnlock(TrophyRoadUnlockFeatureType feature, std::function<void()> callback) override {
        if (IsFeatureUnlocked(feature)) {
            callback();
        } else {
            waits[feature] = std::move(callback);
        }
    }
    void Unlock(TrophyRoadUnlockFeatureType feature) {
        open.insert(feature);
        // The feature is already in `open` here, so the callback sees it unlocked. extract() takes
        // the wait out of the map before it is called, so it runs once and could register a new
        // one.
        if (auto wait = waits.extract(feature)) wait.mapped()();
    }
    std::set<TrophyRoadUnlockFeatureType> open;
    std::map<TrophyRoadUnlockFeatureType, std::function<void()>> waits;
};

// Action n stands in area n; areas up to `bought` are bought, the next one is on sale.
class Areas final : public IInteractiveGoalAreas {
  public:
    core::AreaType AreaOfAction(std::int32_t actionType) const override {
        return static_cast<core::AreaType>(actionType);
    }
    // Area 0 passes too, since 0 <= 1, so this answer cannot be what refuses the goal of action 0
    // in the table below.
    bool IsAreaFullUnlocked(core::AreaType area) const override { return static_cast<int>(area) <= bought; }
    // Counts from the area on sale. With bought = 1, area 2 gives 0, area 4 gives 2 and area 5
    // gives 3, the first distance the table expects to be refused; a bought area gives a negative
    // number.
    std::optional<int> PlacesAfterNextToUnlock(core::AreaType area) const override {
        return static_cast<int>(area) - (bought + 1);
    }
    std::optional<platform::Vector3> PositionOfAction(std::int32_t) const override { return std::nullopt; }
    int bought = 1;
};

// The name is made from the reward, so goals with different rewards also differ in name. One level
// needs 2 units unless the caller says otherwise.
core::BaseGoal Goal(std::string kind, int reward, int amount = 2) {
    core::BaseGoal goal;
    goal.kind = std::move(kind);
    goal.LocalizedGoalName = "goal_" + std::to_string(reward);
    goal.LevelsData.push_back({reward, amount});
    return goal;
}

// The action is also the area number, because Areas maps one straight to the other.
core::BaseGoal Interactive(int action, int reward) {
    core::BaseGoal goal = Goal("InteractiveGoal", reward);
    goal.ActionType = action;
    return goal;
}

core::BaseGoal WithoutLevels() {
    core::BaseGoal goal = Goal("CategoryGoal", 0);
    goal.LevelsData.clear();
    return goal;
}

core::BaseGoal Category(int category, int reward) {
    core::BaseGoal goal = Goal("CategoryGoal", reward);
    goal.ActionCategoryType = category;
    return goal;
}

class DailyGoalsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        // A fixed seed makes the draws repeat from run to run.
        platform::Random::InitState(7);
        // Open from the start, so Initialize() draws at once; a test that needs the wait clears
        // the set first.
        features_->open.insert(TrophyRoadUnlockFeatureType::DailyGoals);
    }
    void TearDown() override {
        // The controller goes before the store it works with is taken away.
        daily_.reset();
        Preferences::SetCurrent(nullptr);
    }

    // Replaces the controller but leaves the store alone, so a second call within a test is a
    // restart of the game. The day counter starts again from 0 each time.
    DailyGoalsController& Start() {
        daily_.reset();
        newDays_ = 0;
        // The clock is a lambda that reads now_ on each call, so a running controller sees a
        // change of now_.
        daily_ = std::make_unique<DailyGoalsController>(features_, areas_, &pools_, [this] { return now_; });
        // Added before Initialize(), which may draw a day and report it before it returns.
        daily_->OnRefreshGoals().Add([this] { ++newDays_; });
        daily_->Initialize();
        return *daily_;
    }
    // Keeps the order of the rows, so a test can check how the day is sorted.
    std::vector<int> Rewards() const {
        std::vector<int> rewards;
        for (const GoalClaimData& r : daily_->GoalsClaimData())
            rewards.push_back(pools_.GetGoalById(r.goalId)->LevelsData.front().moneyReward);
        return rewards;
    }
    const core::BaseGoal& Today(std::size_t i) const {
        return *pools_.GetGoalById(daily_->GoalsClaimData()[i].goalId);
    }

    DailyGoalsContainer pools_;
    std::shared_ptr<Features> features_ = std::make_shared<Features>();
    std::shared_ptr<Areas> areas_ = std::make_shared<Areas>();
    // Half a minute before local midnight, so adding 31 seconds reaches the next day.
    DateTime now_ = DateTime::FromParts(2026, 3, 9, 23, 59, 30, 0, platform::DateTimeKind::Local);
    std::unique_ptr<DailyGoalsController> daily_;
    platform::FrameLoop loop_;
    int newDays_ = 0;
};

TEST_F(DailyGoalsTest, TheFirstDayIsDrawnOnceTheFeatureOpensAndListedByReward) {
    pools_.HardGoals = {Category(1, 100)};
    pools_.MediumGoals = {Category(2, 300)};
    pools_.EasyGoals = {Category(3, 200)};
    // Takes back what SetUp opened, so the controller has to wait.
    features_->open.clear();
    DailyGoalsController& daily = Start();
    EXPECT_FALSE(daily.HasGoals());
    EXPECT_FALSE(Preferences::Current().HasKey(DailyGoalsController::kDateKey));

    features_->Unlock(TrophyRoadUnlockFeatureType::DailyGoals);
    // The pools hold 100, 300 and 200 in the order hard, medium, easy, so the falling order cannot
    // come from the order of the pools.
    EXPECT_EQ(Rewards(), (std::vector<int>{300, 200, 100}));
    EXPECT_EQ(Preferences::Current().GetString(DailyGoalsController::kDateKey), "2026-03-09");
    EXPECT_EQ(newDays_, 1);
}

TEST_F(DailyGoalsTest, ARestartOnTheSameDayFindsTheSameGoalsAndALaterDayNewOnes) {
    // With two hard goals a new draw could pick the other one. Both pay more than 200, so the hard
    // goal is row 0 either way.
    pools_.HardGoals = {Category(1, 300), Category(4, 310)};
    pools_.MediumGoals = {Category(2, 200)};
    pools_.EasyGoals = {Category(3, 100)};
    Start();
    const int firstHard = daily_->GoalsClaimData()[0].goalId;
    // Row 1 is the goal paying 200. It needs 2, so one unit leaves it unfinished and gives the
    // restart something to find.
    daily_->AddCollectProgress(Today(1), 1);

    Start();
    EXPECT_EQ(newDays_, 0);
    EXPECT_EQ(daily_->GoalsClaimData()[0].goalId, firstHard);
    EXPECT_EQ(daily_->GoalsClaimData()[1].collectProgress, 1);

    now_ = now_.AddDays(1);
    Start();
    EXPECT_EQ(newDays_, 1);
    EXPECT_EQ(Preferences::Current().GetString(DailyGoalsController::kDateKey), "2026-03-10");
    // The medium pool has one goal, so its id may well return the next day; the progress of 0
    // shows that the row is new.
    EXPECT_EQ(daily_->GoalsClaimData()[1].collectProgress, 0);
}

TEST_F(DailyGoalsTest, LocalMidnightWhileTheGameRunsDrawsTheNextDayOnce) {
    pools_.HardGoals = {Category(1, 300)};
    Start();
    loop_.RunFrames(3);
    // Three frames on the same day add nothing to the draw made by Start().
    EXPECT_EQ(newDays_, 1);
    now_ = now_.AddSeconds(31);
    // The clock now reads 00:00:01. Several frames run to show that the change of date draws one
    // day, not one per frame.
    loop_.RunFrames(3);
    EXPECT_EQ(newDays_, 2);
    EXPECT_EQ(Preferences::Current().GetString(DailyGoalsController::kDateKey), "2026-03-10");
}

TEST_F(DailyGoalsTest, AReadyGoalCollectsNoMoreAndIsClaimedOnce) {
    pools_.CountToSelect = 1;
    pools_.HardGoals = {Category(1, 300)};
    Start();
    const core::BaseGoal& goal = Today(0);
    // The goal needs 2, yet all 5 units are kept. The goal is then ready, so the second call adds
    // nothing and the progress stays 5 rather than 10.
    daily_->AddCollectProgress(goal, 5);
    daily_->AddCollectProgress(goal, 5);
    EXPECT_EQ(daily_->GoalsClaimData()[0].collectProgress, 5);
    EXPECT_EQ(daily_->GoalsClaimData()[0].goalState, GoalState::ReadyToClaim);
    EXPECT_EQ(daily_->ReadyToClaimCount(), 1);

    std::optional<core::LevelData> reward = daily_->TryClaimGoal(0);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->moneyReward, 300);
    // The goal has a single level, so its first claim was the last one and the next returns
    // nothing.
    EXPECT_FALSE(daily_->TryClaimGoal(0));
    EXPECT_EQ(daily_->GoalsClaimData()[0].goalState, GoalState::AllClaimed);
}

// Two interactive goals of one action never share a day while another goal can be drawn; a kind the day
// already has is drawn only when nothing else is left, and then both rows share one id.
TEST_F(DailyGoalsTest, CopiesAreDrawnOnlyWhenNothingElseIsLeft) {
    pools_.CountToSelect = 3;
    pools_.HardGoals = {Interactive(1, 300), Interactive(1, 310), Category(5, 320)};
    // The draw is random, so one round would prove little.
    for (int round = 0; round < 20; ++round) {
        std::vector<const core::BaseGoal*> day =
            DailyGoalsSelector::SelectGoals(pools_, {features_.get(), areas_.get()});
        ASSERT_EQ(day.size(), 3u);
        int sameAction = 0;
        for (const core::BaseGoal* goal : day) sameAction += goal->Is(core::GoalKind::InteractiveGoal);
        // Three goals are drawn, so at most two interactive ones means that the category goal was
        // in every day.
        EXPECT_LE(sameAction, 2);
    }
    // A single goal for three places, so all rows must share its id.
    pools_.HardGoals = {Category(5, 320)};
    Start();
    ASSERT_EQ(daily_->GoalsClaimData().size(), 3u);
    EXPECT_EQ(daily_->GoalsClaimData()[0].goalId, daily_->GoalsClaimData()[1].goalId);
    // The shared id fits several rows, but only the first takes the progress: it reaches 2 of 2
    // and the second stays as it was.
    daily_->AddCollectProgress(Today(0), 2);
    EXPECT_EQ(daily_->GoalsClaimData()[0].goalState, GoalState::ReadyToClaim);
    EXPECT_EQ(daily_->GoalsClaimData()[1].goalState, GoalState::None);
}

// One row of the table. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits or underscores.
struct Availability {
    const char* name;
    core::BaseGoal goal;
    std::vector<TrophyRoadUnlockFeatureType> open;
    bool available;
};

class DailyGoalsAvailabilityTest : public DailyGoalsTest,
                                   public ::testing::WithParamInterface<Availability> {};

TEST_P(DailyGoalsAvailabilityTest, IsDrawnOnlyWhenItCanBeDone) {
    // A gate of its own, with nothing open but what the row lists; the fixture's gate already has
    // the daily goals open.
    Features features;
    for (TrophyRoadUnlockFeatureType f : GetParam().open) features.open.insert(f);
    EXPECT_EQ(DailyGoalsSelector::IsGoalAvailable(GetParam().goal, {}, false, {&features, areas_.get()}),
              GetParam().available);
}

// Area 1 is bought and area 2 is on sale.
INSTANTIATE_TEST_SUITE_P(
    Goals, DailyGoalsAvailabilityTest,
    ::testing::Values(
        Availability{"InABoughtRoom", Interactive(1, 100), {}, true},
        Availability{"InTheRoomOnSale", Interactive(2, 100), {}, true},
        Availability{"TwoRoomsAfterIt", Interactive(4, 100), {}, true},
        Availability{"ThreeRoomsAfterIt", Interactive(5, 100), {}, false},
        Availability{"NoRoomOffersIt", Interactive(0, 100), {}, false},
        Availability{"SituationsLocked", Goal("SituationGoal", 100), {}, false},
        Availability{
            "SituationsOpen", Goal("SituationGoal", 100), {TrophyRoadUnlockFeatureType::Situations}, true},
        Availability{"NeedsLocked", Goal("NeedsGoal", 100), {TrophyRoadUnlockFeatureType::Ghost}, false},
        Availability{"GhostOpen", Goal("GhostGoal", 100), {TrophyRoadUnlockFeatureType::Ghost}, true},
        Availability{"NoLevels", WithoutLevels(), {}, false},
        Availability{"AStoryKind", Goal("StoryGoal", 100), {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hw::progression

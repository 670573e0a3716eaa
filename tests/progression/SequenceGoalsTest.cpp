#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/progression/GoalsDataContainer.h"
#include "platform/runtime/Preferences.h"
#include "progression/goals/IGoalCompletionCheck.h"
#include "progression/goals/ISequenceGoalsButton.h"
#include "progression/goals/SequenceGoalsController.h"

namespace hw::progression {
namespace {

using platform::Preferences;

class RecordingButton final : public ISequenceGoalsButton {
  public:
    void Initialize(const std::string& key, float progress) override {
        name = key;
        goalsProgress = progress;
    }
    void SetDefaultState() override { state = "default"; }
    void SetReadyToClaimState() override { state = "claim"; }
    void SetFullProgressState() override { state = "full"; }
    void PlayNewGoalAnimation() override { ++bounces; }
    void SetClaimInteractable(bool value) override { interactable = value; }
    void SetClaimHandler(std::function<void()> handler) override { onClaim = std::move(handler); }
    // The hide animation ends later, as on screen; the test finishes it.
    void Hide(bool, std::function<void()> callback) override { afterHide = std::move(callback); }
    void Show(bool, std::function<void()>) override { shown = true; }
    void Close() override { closed = true; }

    void FinishHide() {
        if (auto callback = std::exchange(afterHide, nullptr)) callback();
    }

    std::string name;
    float goalsProgress = -1;
    std::string state;
    int bounces = 0;
    bool interactable = false;
    bool shown = false;
    bool closed = false;
    std::function<void()> onClaim;
    std::function<void()> afterHide;
};

// Area goals are complete while the flag says so; nothing else is derived.
class FlagCheck final : public IGoalCompletionCheck {
  public:
    bool IsGoalComplete(const core::BaseGoal& goal) const override {
        return areasDone && goal.Is(core::GoalKind::AreaGoal);
    }
    bool areasDone = false;
};

core::GoalsDataContainer Chain(std::vector<std::string> kinds) {
    core::GoalsDataContainer chain;
    chain.TrophyRoadScoreCountForGoal = 10;
    for (std::string& kind : kinds) {
        core::GoalsDataHouseEntry entry;
        entry.goal.LocalizedGoalName = "goal_" + std::to_string(chain.goalsDataHouse.size());
        entry.goal.kind = std::move(kind);
        chain.goalsDataHouse.push_back(std::move(entry));
    }
    return chain;
}

class SequenceGoalsTest : public ::testing::Test {
  protected:
    void SetUp() override { Preferences::SetCurrent(Preferences::CreateInMemory()); }
    void TearDown() override {
        controller_.reset();
        Preferences::SetCurrent(nullptr);
    }

    SequenceGoalsController& Start(const core::GoalsDataContainer& chain) {
        controller_.reset();
        button_ = RecordingButton{};
        controller_ = std::make_unique<SequenceGoalsController>(
            SequenceGoalsController::Services{nullptr, &button_, &check_}, &chain);
        controller_->Setup();
        return *controller_;
    }
    static std::string SavedStates() { return Preferences::Current().GetString("SequenceGoalStates_0"); }
    void ClaimAndShowNext() {
        ASSERT_TRUE(button_.onClaim);
        button_.onClaim();
        button_.FinishHide();
    }

    RecordingButton button_;
    FlagCheck check_;
    std::unique_ptr<SequenceGoalsController> controller_;
};

TEST_F(SequenceGoalsTest, AFreshHouseShowsItsFirstGoalOpenAndSavesNothing) {
    core::GoalsDataContainer chain = Chain({"StoryGoal", "AreaGoal", "UnlockHouseGoal"});
    Start(chain);
    EXPECT_EQ(button_.name, "goal_0");
    EXPECT_FLOAT_EQ(button_.goalsProgress, 0.0f);
    EXPECT_EQ(button_.state, "default");
    EXPECT_FALSE(Preferences::Current().HasKey("SequenceGoalStates_0"));
}

TEST_F(SequenceGoalsTest, TheFirstEventReadiesTheStoryGoalAndItsClaimMovesOnOnce) {
    core::GoalsDataContainer chain = Chain({"StoryGoal", "AreaGoal", "StoryGoal", "UnlockHouseGoal"});
    SequenceGoalsController& goals = Start(chain);
    goals.CompleteFirstStoryGoal();
    EXPECT_EQ(button_.state, "claim");
    EXPECT_EQ(SavedStates(), "[1,0,0,0]");

    button_.onClaim();
    button_.onClaim();  // a second tap before the button is gone
    EXPECT_FALSE(button_.interactable);
    EXPECT_EQ(SavedStates(), "[2,0,0,0]");
    button_.FinishHide();
    EXPECT_EQ(goals.CurrentIndex(), 1);
    EXPECT_FLOAT_EQ(button_.goalsProgress, 1.0f / 3.0f);
    EXPECT_EQ(button_.state, "default");
    EXPECT_TRUE(button_.interactable);

    // Events complete only the first story goal; the later one waits for its own way.
    goals.CompleteFirstStoryGoal();
    EXPECT_EQ(SavedStates(), "[2,0,0,0]");
}

TEST_F(SequenceGoalsTest, AGoalFoundCompleteOnStartOffersItsClaimAtOnce) {
    core::GoalsDataContainer chain = Chain({"AreaGoal", "UnlockHouseGoal"});
    check_.areasDone = true;
    Start(chain);
    EXPECT_EQ(button_.state, "claim");
}

TEST_F(SequenceGoalsTest, OnlyStoryGoalsKeepACompletionEarnedAheadOfTheirTurn) {
    core::GoalsDataContainer chain = Chain({"AreaGoal", "StoryGoal", "InteractiveGoal", "UnlockHouseGoal"});
    SequenceGoalsController& goals = Start(chain);
    goals.CompleteGoal(chain.goalsDataHouse[1].goal);
    goals.CompleteGoal(chain.goalsDataHouse[2].goal);
    EXPECT_EQ(SavedStates(), "[0,1,1,0]");
    Start(chain);
    EXPECT_EQ(controller_->States(), (std::vector<GoalState>{GoalState::None, GoalState::ReadyToClaim,
                                                             GoalState::None, GoalState::None}));
}

TEST_F(SequenceGoalsTest, AChainEndingInTheHouseUnlockStaysAtFullProgress) {
    core::GoalsDataContainer chain = Chain({"StoryGoal", "UnlockHouseGoal"});
    SequenceGoalsController& goals = Start(chain);
    goals.CompleteFirstStoryGoal();
    ClaimAndShowNext();
    EXPECT_EQ(button_.state, "full");
    EXPECT_FALSE(goals.IsClosed());
    Start(chain);  // goals is gone from here on
    EXPECT_EQ(button_.state, "full");
}

TEST_F(SequenceGoalsTest, AChainWithoutTheHouseUnlockClosesForGoodAfterItsLastClaim) {
    core::GoalsDataContainer chain = Chain({"StoryGoal"});
    SequenceGoalsController& goals = Start(chain);
    goals.CompleteFirstStoryGoal();
    ClaimAndShowNext();
    EXPECT_TRUE(button_.closed);
    Start(chain);
    EXPECT_TRUE(button_.closed);
    EXPECT_TRUE(controller_->IsClosed());
}

struct SavedStatesCase {
    const char* saved;
    std::vector<GoalState> loaded;
};
class SequenceGoalsLoadTest : public SequenceGoalsTest,
                              public ::testing::WithParamInterface<SavedStatesCase> {};

TEST_P(SequenceGoalsLoadTest, SavedStatesAreFittedToTheChain) {
    Preferences::Current().SetString("SequenceGoalStates_0", GetParam().saved);
    core::GoalsDataContainer chain = Chain({"StoryGoal", "StoryGoal", "StoryGoal"});
    controller_ = std::make_unique<SequenceGoalsController>(SequenceGoalsController::Services{}, &chain);
    EXPECT_EQ(controller_->States(), GetParam().loaded);
}

using S = GoalState;
INSTANTIATE_TEST_SUITE_P(Lengths, SequenceGoalsLoadTest,
                         ::testing::Values(SavedStatesCase{"[2,1,0,2,2]",
                                                           {S::AllClaimed, S::ReadyToClaim, S::None}},
                                           SavedStatesCase{"[2]", {S::AllClaimed, S::None, S::None}},
                                           SavedStatesCase{"[]", {S::None, S::None, S::None}},
                                           SavedStatesCase{"not json", {S::None, S::None, S::None}}));

struct ReachedCase {
    int house;
    int goal;
    bool reached;
};
class SequenceGoalsReachedTest : public SequenceGoalsTest,
                                 public ::testing::WithParamInterface<ReachedCase> {};

TEST_P(SequenceGoalsReachedTest, GoalsOfEarlierHousesAreReachedAndLaterOnesNot) {
    Preferences::Current().SetInt("HouseId", 1);
    Preferences::Current().SetString("SequenceGoalStates_1", "[2,1,0]");
    core::GoalsDataContainer chain = Chain({"StoryGoal", "StoryGoal", "StoryGoal"});
    controller_ = std::make_unique<SequenceGoalsController>(SequenceGoalsController::Services{}, &chain);
    EXPECT_EQ(controller_->IsGlobalGoalReached(GetParam().house, GetParam().goal), GetParam().reached);
}

INSTANTIATE_TEST_SUITE_P(Houses, SequenceGoalsReachedTest,
                         ::testing::Values(ReachedCase{0, 5, true}, ReachedCase{2, 0, false},
                                           ReachedCase{1, -1, false}, ReachedCase{1, 0, true},
                                           ReachedCase{1, 1, true}, ReachedCase{1, 2, false},
                                           ReachedCase{1, 3, false}));

}  // namespace
}  // namespace hw::progression

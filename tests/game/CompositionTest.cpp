#include <gtest/gtest.h>

#include "tests/game/GameFixture.h"

#include "core/economy/MoneyController.h"
#include "core/economy/SkipTimerPricingService.h"
#include "core/loading/LoadingSessionIntent.h"
#include "events/GraphsActionSystemController.h"
#include "events/selection/SelectPersonForCategory.h"
#include "game/GameScenes.h"
#include "game/GlobalEntryPoint.h"
#include "game/GlobalLifetimeScope.h"
#include "life/FtueFlowRunner.h"
#include "people/household/HousePeopleContainer.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/RemoteConfigSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiQuery.h"
#include "progression/EnergyController.h"
#include "shop/OfferController.h"
#include "work/WorkJobOfferController.h"

using namespace hw::core;
using namespace hw::platform;

namespace {

class CompositionTest : public hw::test::GameFixture {
  protected:
    std::int32_t Energy() {
        return hw::game::GlobalLifetimeScope::Root()
            ->Resolve<hw::progression::EnergyController>()
            ->Energy()
            .Value();
    }

    ScopedLogCapture log;
};

}  // namespace

TEST_F(CompositionTest, ColdStartRunsTheHousePipelineIntoTheHouseScene) {
    ASSERT_TRUE(hw::game::StartGame());
    ASSERT_NE(hw::game::GlobalEntryPoint::Instance(), nullptr);  // the global set-up ran at build
    EXPECT_EQ(hw::game::GlobalLifetimeScope::Root()->Resolve<MoneyController>()->Money().Value(), 1500);
    EXPECT_FALSE(hw::game::StartGame());  // the global container is built once per process
    // Every global controller was set up before the first scene's container exists, first to last.
    auto root = hw::game::GlobalLifetimeScope::Root();
    EXPECT_TRUE(root->Resolve<hw::work::WorkJobOfferController>()->IsSetUp());
    EXPECT_TRUE(root->Resolve<hw::shop::OfferController>()->IsSetUp());
    EXPECT_EQ(hw::game::GlobalEntryPoint::SetupOrder().size(), 33u);

    loop.RunFrames(2);
    EXPECT_EQ(SceneManager::ActiveScene().name(), "Loading");
    ASSERT_TRUE(loop.RunUntil([] { return SceneManager::ActiveScene().name() == "Game"; }, 30.0));
    ASSERT_TRUE(loop.RunUntil([&] { return log.ContainsExactly("[Loading] Pipeline Finished."); }, 5.0));
    EXPECT_TRUE(log.ContainsExactly("Starting Loading Pipeline with 9 steps."));
    // The house list takes about the sum of its minimum durations on screen (5.1 s); a bar move started
    // during a frame already advances in that frame, so each step may end a frame or two early.
    EXPECT_GE(loop.UnscaledTime(), 5.1 - 18.0 / 60.0);
    EXPECT_EQ(LoadingSessionIntent().NextDestination(), LoadingDestination::Game);
}

TEST_F(CompositionTest, AFailedLoadingRunOffersARetryInsteadOfAFrozenScreen) {
    ASSERT_TRUE(hw::game::StartGame());
    SceneManager::RegisterScene(1, "Nowhere",
                                [](Scene&) {});  // takes the house scene's place: its load fails
    ASSERT_TRUE(loop.RunUntil([&] { return log.Contains("[Loading] Error at step"); }, 30.0));
    EXPECT_TRUE(log.ContainsExactly(
        "[Loading] Error at step 'Loading Scene (Async)': scene 'Game' could not be loaded"));
    loop.RunFrames(2);
    GameObject* retry = UiQuery::Find("LoadingScreen/Failure/Retry");
    ASSERT_NE(retry, nullptr);
    ASSERT_TRUE(retry->activeInHierarchy());
    EXPECT_TRUE(retry->GetComponent<Button>()->Click());  // reachable: the panel lies over the bar
    ASSERT_TRUE(loop.RunUntil(
        [&] {
            int starts = 0;
            for (const auto& e : log.Entries())
                starts += e.message.rfind("Starting Loading Pipeline", 0) == 0;
            return starts == 2;
        },
        5.0));  // the loading runs again from the start
    EXPECT_EQ(SceneManager::ActiveScene().name(), "Loading");
}

TEST_F(CompositionTest, AFreshGameCreatesTheFirstPersonAndAPressPlaysTheirEvent) {
    StartWithTheFirstTimeSequence();
    ASSERT_TRUE(hw::game::StartGame());
    // The first-time sequence's first step left one person in the house, saved; its second waits for a tap.
    ASSERT_TRUE(loop.RunUntil([] { return GuideTarget() == "TutorialFocusWindow/Tap"; }, 40.0));
    Preferences& prefs = Preferences::Current();
    EXPECT_EQ(prefs.GetInt(hw::life::FtueFlowRunner::kStepKey, 0), 1);
    EXPECT_EQ(prefs.GetString("AllPersonDataIds"), "[1]");
    EXPECT_EQ(prefs.GetString(hw::people::HousePeopleContainer::kSaveKey), "[1]");
    ASSERT_NE(hw::people::HousePeopleContainer::Instance(), nullptr);
    EXPECT_EQ(hw::people::HousePeopleContainer::Instance()->GetAllHousePeopleIds(), std::vector<int>{1});
    EXPECT_EQ(hw::events::SelectPersonForCategory::Instance()->PeopleIds(), std::vector<int>{1});

    // Then the hand on the event button.
    ASSERT_TRUE(FollowTheGuide());
    Button* go = nullptr;
    ASSERT_TRUE(loop.RunUntil([&] { return (go = GoButton()) != nullptr; }, 10.0));
    EXPECT_EQ(GuideTarget(), "GameScreen/EventButton");
    const std::int32_t before = Energy();
    EXPECT_TRUE(go->Click());
    auto graphs = hw::game::GlobalLifetimeScope::Root()->Resolve<hw::events::GraphsActionSystemController>();
    ASSERT_TRUE(loop.RunUntil([&] { return graphs->IsGraphActive().Value(); }, 2.0));
    // The first event of a new game is free: the first-time sequence's event-button step asks no energy.
    EXPECT_EQ(Energy(), before);
    EXPECT_NE(UiQuery::Find("Popups/MonologuePopup"), nullptr);
}

TEST_F(CompositionTest, APressThatFindsNoEventCostsNoEnergy) {
    // Past the first-time sequence with nobody in the house: no event can play.
    Preferences::Current().SetInt(hw::life::FtueFlowRunner::kStepKey, 13);
    Button* go = BootToHud();
    ASSERT_NE(go, nullptr);
    const std::int32_t before = Energy();
    EXPECT_TRUE(go->Click());
    ASSERT_TRUE(loop.RunUntil([&] { return log.Contains("Nobody is in the house"); }, 2.0));
    loop.RunFrames(5);
    EXPECT_EQ(Energy(), before);
    EXPECT_FALSE(hw::game::GlobalLifetimeScope::Root()
                     ->Resolve<hw::events::GraphsActionSystemController>()
                     ->IsGraphActive()
                     .Value());
}

// The remote record of the timer-skip prices reaches the pricing in the running game, not only in its tests.
TEST_F(CompositionTest, TheRemoteTimerSkipPricesReachTheSkipPricing) {
    RemoteConfigSdk::Instance().SetValue("hard_currency_skip_config", {{"skipPricePerMinute", 7}});
    ASSERT_NE(BootToHud(), nullptr);
    EXPECT_EQ(hw::game::GlobalLifetimeScope::Root()->Resolve<SkipTimerPricingService>()->CalculatePrice(180),
              21);
    RemoteConfigSdk::Instance().Reset();
}

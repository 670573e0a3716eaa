#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "farm/fields/FarmConfig.h"
#include "farm/fields/barn/InventoryService.h"
#include "farm/orders/tutorial/FarmTutorialController.h"
#include "farm/orders/tutorial/FarmTutorialHudCurrencyShopGate.h"
#include "farm/orders/tutorial/FarmTutorialInterstitialGate.h"
#include "farm/orders/tutorial/FarmTutorialPersistence.h"
#include "farm/orders/tutorial/FarmTutorialSettings.h"
#include "farm/orders/tutorial/steps/FarmTutorialSteps.h"
#include "platform/engine/SettingsLoader.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"

namespace hw::farm {
namespace {

using platform::Preferences;
using P = FarmTutorialPhase;

// A step that reports at once, or holds its callback until the test lets it go.
class FakeStep final : public IFarmTutorialPhaseStep {
  public:
    FakeStep(P phase, std::vector<P>& played, bool holds = false)
        : phase_(phase), played_(played), holds_(holds) {}
    P Phase() const override { return phase_; }
    void Run(std::function<void()> onPhaseComplete) override {
        played_.push_back(phase_);
        if (holds_)
            held_ = std::move(onPhaseComplete);
        else
            onPhaseComplete();
    }
    void Release() { std::exchange(held_, nullptr)(); }

  private:
    P phase_;
    std::vector<P>& played_;
    bool holds_;
    std::function<void()> held_;
};

class FarmTutorialRunnerTest : public ::testing::Test {
  protected:
    FarmTutorialRunnerTest() { Preferences::SetCurrent(Preferences::CreateInMemory()); }
    ~FarmTutorialRunnerTest() override { Preferences::SetCurrent(nullptr); }

    std::shared_ptr<FarmTutorialController> Runner(
        std::vector<std::shared_ptr<IFarmTutorialPhaseStep>> steps) {
        return std::make_shared<FarmTutorialController>(std::move(steps), nullptr, gate_);
    }
    // One step a phase of the tutorial, given out of order: the runner sorts them.
    std::vector<std::shared_ptr<IFarmTutorialPhaseStep>> AllSteps(P holding = P::NotStarted) {
        std::vector<std::shared_ptr<IFarmTutorialPhaseStep>> steps;
        for (P phase : {P::Phase7Conclusion, P::Phase1FirstOrder, P::Phase3Part1OrderFulfillment,
                        P::Phase3Part2DeliveryCollection, P::Phase4Part1Replanting, P::Phase4Part2TimeSkip,
                        P::Phase5SellHarvestGrantPotato, P::Phase6SellHarvestBarnAndSell}) {
            auto step = std::make_shared<FakeStep>(phase, played_, phase == holding);
            if (phase == holding) held_ = step;
            steps.push_back(step);
        }
        return steps;
    }

    std::shared_ptr<FarmTutorialInterstitialGate> gate_ = std::make_shared<FarmTutorialInterstitialGate>();
    std::vector<P> played_;
    std::shared_ptr<FakeStep> held_;
    int completions_ = 0;
};

TEST_F(FarmTutorialRunnerTest, AFreshFarmPlaysEveryPhaseInOrderAndEndsCompletedOnce) {
    auto runner = Runner(AllSteps());
    runner->Run([this] { ++completions_; });
    EXPECT_EQ(played_, (std::vector<P>{P::Phase1FirstOrder, P::Phase3Part1OrderFulfillment,
                                       P::Phase3Part2DeliveryCollection, P::Phase4Part1Replanting,
                                       P::Phase4Part2TimeSkip, P::Phase5SellHarvestGrantPotato,
                                       P::Phase6SellHarvestBarnAndSell, P::Phase7Conclusion}));
    EXPECT_EQ(FarmTutorialPersistence::GetPhase(), P::Completed);
    EXPECT_EQ(completions_, 1);
    EXPECT_FALSE(gate_->IsBlocking().Value());
    // Later visits run nothing.
    runner->Run([this] { ++completions_; });
    EXPECT_EQ(played_.size(), 8u);
    EXPECT_EQ(completions_, 2);
}

struct ResumeCase {
    std::int32_t saved;
    P firstPlayed;  // NotStarted: nothing plays
};

class FarmTutorialResumeTest : public FarmTutorialRunnerTest,
                               public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(FarmTutorialResumeTest, ASavedPhaseResumesWhereTheTableSays) {
    Preferences::Current().SetInt(FarmTutorialPersistence::PhaseKey, GetParam().saved);
    auto runner = Runner(AllSteps());
    runner->Run([this] { ++completions_; });
    if (GetParam().firstPlayed == P::NotStarted) {
        EXPECT_TRUE(played_.empty());
    } else {
        ASSERT_FALSE(played_.empty()) << GetParam().saved;
        EXPECT_EQ(played_.front(), GetParam().firstPlayed) << GetParam().saved;
    }
    EXPECT_EQ(FarmTutorialPersistence::GetPhase(), P::Completed);
    EXPECT_EQ(completions_, 1);
}

INSTANTIATE_TEST_SUITE_P(Saved, FarmTutorialResumeTest,
                         ::testing::Values(ResumeCase{0, P::Phase1FirstOrder},
                                           ResumeCase{-4, P::Phase1FirstOrder},
                                           ResumeCase{2, P::Phase3Part1OrderFulfillment},
                                           ResumeCase{5, P::Phase4Part1Replanting},
                                           ResumeCase{9, P::Phase7Conclusion}, ResumeCase{10, P::NotStarted},
                                           ResumeCase{15, P::NotStarted}));

TEST(FarmTutorialTableTest, EachCompletedPhaseHasItsSuccessor) {
    const std::vector<std::pair<P, P>> table = {
        {P::NotStarted, P::Phase1FirstOrder},
        {P::Phase1FirstOrder, P::Phase3Part1OrderFulfillment},
        {P::ObsoletePhase2HarvestAndStorageReserved, P::Completed},
        {P::Phase3Part1OrderFulfillment, P::Phase3Part2DeliveryCollection},
        {P::Phase6SellHarvestBarnAndSell, P::Phase7Conclusion},
        {P::Phase7Conclusion, P::Completed},
        {P::Completed, P::Completed}};
    for (const auto& [completed, next] : table)
        EXPECT_EQ(FarmTutorialController::NextPhase(completed), next) << static_cast<int>(completed);
}

TEST_F(FarmTutorialRunnerTest, AQuitInAPhaseLeavesItSavedAndInterstitialsBlockedUntilTheEnd) {
    auto runner = Runner(AllSteps(P::Phase4Part1Replanting));
    runner->Run([this] { ++completions_; });
    EXPECT_EQ(FarmTutorialPersistence::GetPhase(), P::Phase4Part1Replanting);
    EXPECT_TRUE(gate_->IsBlocking().Value());
    EXPECT_EQ(completions_, 0);
    held_->Release();
    EXPECT_EQ(FarmTutorialPersistence::GetPhase(), P::Completed);
    EXPECT_FALSE(gate_->IsBlocking().Value());
    EXPECT_EQ(completions_, 1);
}

TEST_F(FarmTutorialRunnerTest, APhaseWithoutAStepEndsTheTutorial) {
    FarmTutorialPersistence::SetPhase(P::Phase4Part2TimeSkip);
    auto runner = Runner({});
    runner->Run([this] { ++completions_; });
    EXPECT_EQ(FarmTutorialPersistence::GetPhase(), P::Completed);
    EXPECT_EQ(completions_, 1);
}

TEST(FarmTutorialTimeoutTest, AWaitEndsWhenItsConditionHoldsOrItsTimeRunsOut) {
    platform::FrameLoop loop;
    bool done = false;
    bool ready = false;
    [](bool& ready, bool& done) -> platform::Task<> {
        co_await FarmTutorialTimeout::WaitUntilAsync([&ready] { return ready; },
                                                     platform::TimeSpan::FromSeconds(5));
        done = true;
    }(ready, done)
                                       .Forget();
    loop.RunFor(1);
    EXPECT_FALSE(done);
    ready = true;
    loop.RunFrames(2);
    EXPECT_TRUE(done);

    done = false;
    [](bool& done) -> platform::Task<> {
        co_await FarmTutorialTimeout::WaitUntilAsync([] { return false; },
                                                     platform::TimeSpan::FromSeconds(2));
        done = true;
    }(done)
                          .Forget();
    loop.RunFor(1.9);
    EXPECT_FALSE(done);
    loop.RunFor(0.2);
    EXPECT_TRUE(done);
}

TEST_F(FarmTutorialRunnerTest, TheShopGateHoldsOnlyWhileThePhaseIsOneToNine) {
    FarmTutorialHudCurrencyShopGate shop;
    std::vector<bool> seen;
    auto subscription =
        shop.ShopBlockedObservable().Subscribe([&seen](bool blocked) { seen.push_back(blocked); });
    for (P phase : {P::Phase1FirstOrder, P::Phase3Part1OrderFulfillment, P::Phase7Conclusion}) {
        FarmTutorialPersistence::SetPhase(phase);
        EXPECT_TRUE(shop.IsShopOpeningBlocked());
    }
    FarmTutorialPersistence::SetPhase(P::Completed);
    EXPECT_FALSE(shop.IsShopOpeningBlocked());
    // Not blocked, blocked once for phases 1 to 9, open again at the end.
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
    subscription.Dispose();
}

TEST_F(FarmTutorialRunnerTest, TheFreePotatoIsGrantedOnceATutorialAndNotIntoAFullBarn) {
    auto full = std::make_shared<InventoryService>();
    ASSERT_TRUE(full->TryAdd(core::GrowObjectType::Tomato, full->Capacity()));
    FarmTutorialPhase5SellHarvestGrantPotatoStep(full).Run([] {});
    EXPECT_EQ(full->GetItemCount(core::GrowObjectType::Potato), 0);
    EXPECT_FALSE(FarmTutorialPersistence::HasSellHarvestTutorialPotatoGranted());
    Preferences::Current().DeleteKey(InventoryService::kKey);

    auto barn = std::make_shared<InventoryService>();
    FarmTutorialPhase5SellHarvestGrantPotatoStep step(barn);
    int completed = 0;
    step.Run([&completed] { ++completed; });
    step.Run([&completed] { ++completed; });
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(barn->GetItemCount(core::GrowObjectType::Potato), 1);
    EXPECT_TRUE(FarmTutorialPersistence::HasSellHarvestTutorialPotatoGranted());
    // A restarted tutorial forgets the grant.
    FarmTutorialPersistence::SetPhase(P::NotStarted);
    EXPECT_FALSE(FarmTutorialPersistence::HasSellHarvestTutorialPotatoGranted());
}

// Phase 1 ripens one bed with the order's first crop, so that bed's harvest must fill the whole order.
TEST(FarmTutorialContentTest, TheTutorialOrderAsksNoMoreThanOneRipeBedGives) {
    FarmTutorialSettingsData data;
    ASSERT_TRUE(platform::SettingsLoader::LoadInto("FarmTutorialSettings", data));
    ASSERT_TRUE(data.tutorialOrderData);
    const auto& crops = data.tutorialOrderData->GrowObjectsData;
    ASSERT_EQ(crops.size(), 1u);
    EXPECT_GT(crops.front().count, 0);
    EXPECT_LE(crops.front().count, FarmConfig::Instance().HarvestsWhenReady);
    EXPECT_NE(data.tutorialOrderData->RewardData.itemType, core::StatItemType::None);
    EXPECT_GT(data.globalTutorialTimeout.TimeSpan().TotalSeconds(), 0);
}

}  // namespace
}  // namespace hw::farm

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>

#include "farm/orders/tutorial/FarmTutorialPersistence.h"
#include "farm/orders/tutorial/IFarmTutorialRunner.h"
#include "platform/runtime/Preferences.h"

namespace hw::farm {
namespace {

using platform::Preferences;

class FarmTutorialStateTest : public ::testing::TestWithParam<std::pair<std::int32_t, FarmTutorialPhase>> {
  protected:
    FarmTutorialStateTest() { Preferences::SetCurrent(Preferences::CreateInMemory()); }
    ~FarmTutorialStateTest() override { Preferences::SetCurrent(nullptr); }
};

TEST_P(FarmTutorialStateTest, TheStoredPhaseReadsAsAPhaseTheRunnerKnows) {
    Preferences::Current().SetInt(FarmTutorialPersistence::PhaseKey, GetParam().first);
    EXPECT_EQ(FarmTutorialPersistence::GetPhase(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Stored, FarmTutorialStateTest,
                         ::testing::Values(std::pair{-4, FarmTutorialPhase::NotStarted},
                                           std::pair{2, FarmTutorialPhase::Phase3Part1OrderFulfillment},
                                           std::pair{6, FarmTutorialPhase::Phase4Part2TimeSkip},
                                           std::pair{10, FarmTutorialPhase::Completed},
                                           std::pair{99, FarmTutorialPhase::Completed}));

class WaitingRunner final : public IFarmTutorialRunner {
  public:
    void Run(std::function<void()> onComplete) override { onComplete(); }
};

TEST(FarmTutorialDoneTest, AFarmWithoutATutorialRunnerPlaysAsAfterItsTutorial) {
    Preferences::SetCurrent(Preferences::CreateInMemory());
    FarmTutorialPersistence::SetPhase(FarmTutorialPhase::Phase1FirstOrder);
    EXPECT_TRUE(IsFarmTutorialDone({}));
    EXPECT_FALSE(IsFarmTutorialDone({std::make_shared<WaitingRunner>()}));
    FarmTutorialPersistence::SetPhase(FarmTutorialPhase::Completed);
    EXPECT_TRUE(IsFarmTutorialDone({std::make_shared<WaitingRunner>()}));
    Preferences::SetCurrent(nullptr);
}

}  // namespace
}  // namespace hw::farm

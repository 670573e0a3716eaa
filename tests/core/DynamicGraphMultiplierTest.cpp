/*
 * Checks the tuning that scales losses of money and stats, yields a room cost factor and
 * guarantees a chance after a run of failures. The factors come from rows of a threshold and a
 * multiplier, looked up by the current balance or stat. For the balance, SetBalance fills the
 * preferences and then sets up a money controller, so it has to run before a money lookup. The
 * failure count is kept in the same preferences, which lets the restart tests continue it with a
 * second object or plant a bad value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <vector>

#include "core/economy/DynamicGraphMultiplier.h"
#include "core/economy/MoneyController.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "services/analytics/AnalyticsController.h"

namespace hw::core {
namespace {

using platform::Preferences;

// A fresh store and a money controller over the balance a case needs.
class DynamicGraphMultiplierTest : public ::testing::Test {
  protected:
    DynamicGraphMultiplierTest() {
        Preferences::SetCurrent(nullptr);
        platform::AnalyticsSdk::Instance().Reset();
    }
    ~DynamicGraphMultiplierTest() override { Preferences::SetCurrent(nullptr); }

    // The balance has to be stored before Setup so that the controller starts from it. On a second
    // call the old controller is destroyed once the new one has been built and before Setup runs.
    void SetBalance(std::int32_t balance) {
        Preferences::Current().SetInt(MoneyController::kMoneyKey, balance);
        money_ = std::make_unique<MoneyController>(std::make_shared<services::AnalyticsController>());
        money_->Setup();
    }

    // Declared before money_, so the loop outlives the controller.
    platform::FrameLoop loop_;
    std::unique_ptr<MoneyController> money_;
    DynamicGraphMultiplier tuning_;
};

struct ScaleCase {
    std::vector<MoneyToMultiplier> rows;
    std::int32_t balance;
    std::int32_t amount;
    std::int32_t expected;
};

// gtest prints a failing case through this operator, which keeps the message readable.
std::ostream& operator<<(std::ostream& out, const ScaleCase& c) {
    return out << c.amount << " at a balance of " << c.balance;
}

class MoneyScaleTest : public DynamicGraphMultiplierTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(MoneyScaleTest, LossesAreScaledByTheRowOfTheBalance) {
    const ScaleCase& c = GetParam();
    tuning_.moneyToMultipliers = c.rows;
    SetBalance(c.balance);
    EXPECT_EQ(tuning_.GetMoneyAfterMultiply(c.amount), c.expected);
}

// A row counts from its threshold on, the threshold included: a balance of 999 takes 1.0 and one
// of 1200 takes 1.5.
const std::vector<MoneyToMultiplier> kTwoRows = {{0, 1.0f}, {1000, 1.5f}};
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// With the unordered rows a balance of 1200 reaches both, and the later one with 1.0 beats 1.5.
// For 1e10 the product is about -1e12, far below the int32 minimum near -2.1e9, so the result
// stops there. A NaN multiplier leaves the amount as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoneyScaleTest,
    ::testing::Values(ScaleCase{kTwoRows, 1200, 50, 50},      // gains are never scaled
                      ScaleCase{kTwoRows, 1200, 0, 0},        //
                      ScaleCase{kTwoRows, 1200, -100, -150},  // the highest row reached wins
                      ScaleCase{kTwoRows, 999, -100, -100},   //
                      ScaleCase{kTwoRows, -10, -100, -100},   // no row reached: unchanged
                      ScaleCase{
                          {{1000, 1.5f}, {0, 1.0f}}, 1200, -100, -100},  // unordered: the last that qualifies
                      ScaleCase{{{0, 1.25f}}, 0, -10, -12},              // -12.5 goes to the even -12
                      ScaleCase{{{0, 1.25f}}, 0, -14, -18},              // -17.5 goes to the even -18
                      // A multiplier past what the balance can hold saturates instead of wrapping.
                      ScaleCase{{{0, 1e10f}}, 0, -100, kMin},
                      ScaleCase{{{0, std::numeric_limits<float>::quiet_NaN()}}, 0, -100, -100}));

TEST_F(DynamicGraphMultiplierTest, StatLossesAreScaledByThePersonsCurrentStat) {
    // A stat of 45 reaches the rows 0 and 30 but not 60, hence 0.75. A stat of -5 reaches none and
    // keeps the full loss, and the gain of 10 stays whole although its row says 0.5.
    tuning_.statsToMultipliers = {{0, 0.5f}, {30, 0.75f}, {60, 1.0f}};
    EXPECT_EQ(tuning_.GetStatAfterMultiplier(45, -10), -8);  // -7.5 goes to the even -8
    EXPECT_EQ(tuning_.GetStatAfterMultiplier(90, -10), -10);
    EXPECT_EQ(tuning_.GetStatAfterMultiplier(-5, -10), -10);
    EXPECT_EQ(tuning_.GetStatAfterMultiplier(10, 10), 10);
}

TEST_F(DynamicGraphMultiplierTest, RoomCostMultiplierFollowsTheBalanceAndIsZeroBelowEveryRow) {
    tuning_.moneyToRoomMultipliers = {{0, 0.0f}, {20000, 0.1f}};
    SetBalance(25000);
    EXPECT_FLOAT_EQ(tuning_.GetRoomCostMultiplier(), 0.1f);
    // No row is reached at -1. The answer is then 0, whereas a loss without a row keeps its
    // amount, as if the factor were 1.
    SetBalance(-1);
    EXPECT_FLOAT_EQ(tuning_.GetRoomCostMultiplier(), 0.0f);
}

struct ChanceCase {
    std::int32_t countToGet100Chance;
    // Expected results of successive calls; the length also sets how many calls are made.
    std::vector<bool> rolls;
};

std::ostream& operator<<(std::ostream& out, const ChanceCase& c) {
    return out << "count " << c.countToGet100Chance;
}

class GuaranteedChanceTest : public DynamicGraphMultiplierTest,
                             public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(GuaranteedChanceTest, TheRollAfterARunOfFailuresIsGuaranteed) {
    tuning_.countToGet100Chance = GetParam().countToGet100Chance;
    std::vector<bool> rolls;
    for (std::size_t i = 0; i < GetParam().rolls.size(); ++i) rolls.push_back(tuning_.Check100Chance());
    EXPECT_EQ(rolls, GetParam().rolls);
}

// With a count of 3 two failures lead to a sure success, after which the run begins again. Counts
// of 0 and 1 leave no room for a failure.
INSTANTIATE_TEST_SUITE_P(Cases, GuaranteedChanceTest,
                         ::testing::Values(ChanceCase{0, {true, true}}, ChanceCase{1, {true, true}},
                                           ChanceCase{3, {false, false, true, false, false, true}}));

TEST_F(DynamicGraphMultiplierTest, TheCountSurvivesARestartAndAResetStartsItAgain) {
    tuning_.countToGet100Chance = 3;
    tuning_.Check100Chance();
    tuning_.Check100Chance();
    // Both failures are already in the store; the default of -1 would reveal a key that was never
    // written.
    EXPECT_EQ(Preferences::Current().GetInt(DynamicGraphMultiplier::kChanceCountKey, -1), 2);

    DynamicGraphMultiplier restarted;
    restarted.countToGet100Chance = 3;
    // Initialize loads the stored 2, so the new object's first roll is the third of the run and
    // succeeds.
    restarted.Initialize();
    EXPECT_TRUE(restarted.Check100Chance());

    // The success cleared the count and this failure raises it to 1, so the 0 read below comes
    // from the reset.
    restarted.Check100Chance();
    restarted.Reset100Chance();
    EXPECT_EQ(Preferences::Current().GetInt(DynamicGraphMultiplier::kChanceCountKey, -1), 0);
}

TEST_F(DynamicGraphMultiplierTest, ANegativeStoredCountReadsAsNone) {
    // Taken literally, -50 would put the guaranteed roll off by 50 further failures; read as 0, it
    // comes on the second roll.
    Preferences::Current().SetInt(DynamicGraphMultiplier::kChanceCountKey, -50);
    tuning_.countToGet100Chance = 2;
    tuning_.Initialize();
    EXPECT_FALSE(tuning_.Check100Chance());
    EXPECT_TRUE(tuning_.Check100Chance());
}

}  // namespace
}  // namespace hw::core

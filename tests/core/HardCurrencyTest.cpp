/*
 * Checks the hard currency balance: how it is loaded, granted and spent, and what each change
 * leaves in Preferences, in the change event and in analytics. Tests call Start, which builds a
 * controller over an optional saved balance and collects its events in events_. Store, settings
 * and analytics are shared by the whole process, so the fixture replaces or resets them before a
 * test. The balance and the total ever spent are stored under separate keys.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/economy/HardCurrencyController.h"
#include "core/economy/HardCurrencySettings.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "services/analytics/AnalyticsController.h"

using namespace hw::core;
using namespace hw::platform;

namespace {

class HardCurrencyTest : public ::testing::Test {
  protected:
    HardCurrencyTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        auto settings = std::make_shared<HardCurrencySettings>();
        // The opening balance of a new game; tests that call Start without a saved amount count
        // from 25.
        settings->InitialAmount = 25;
        HardCurrencySettings::SetInstanceForTests(settings);
        AnalyticsSdk::Instance().Reset();
    }
    // This body runs before the members are destroyed, so the controller and the subscription are
    // still alive when the settings and the store are taken away.
    ~HardCurrencyTest() override {
        HardCurrencySettings::ResetForTests();
        Preferences::SetCurrent(nullptr);
    }

    // Builds the controller over a saved balance (none: a new game) and records what it publishes.
    HardCurrencyController& Start(std::optional<std::int32_t> saved = std::nullopt) {
        // Without an argument the store is left as it is, so a second Start in the same test would
        // read whatever an earlier one saved.
        if (saved) Preferences::Current().SetInt("HardCurrencyAmount", *saved);
        // The old subscription is dropped before the controller it belongs to is replaced on the
        // next line.
        subscription_ = {};
        controller_ = std::make_unique<HardCurrencyController>(analytics_);
        controller_->Setup();
        // Subscribing after Setup means that events_ holds only what later calls publish, not
        // anything from loading the balance.
        subscription_ = controller_->OnHardCurrencyChanged().Subscribe(
            [this](const HardCurrencyChangedEvent& e) { events_.push_back(e); });
        return *controller_;
    }

    static std::vector<AnalyticsEvent> Reports() { return AnalyticsSdk::Instance().Recent(100); }

    std::shared_ptr<hw::services::AnalyticsController> analytics_ =
        std::make_shared<hw::services::AnalyticsController>();
    std::unique_ptr<HardCurrencyController> controller_;
    std::vector<HardCurrencyChangedEvent> events_;
    // Declared last and therefore destroyed first, so the callback is gone before the events_
    // vector it writes to and before the controller.
    Subscription subscription_;
};

TEST_F(HardCurrencyTest, ANewGameStartsWithTheInitialAmountAndASavedBalanceIsRead) {
    EXPECT_EQ(Start().Amount().Value(), 25);
    // The initial amount is a fallback for a missing key. It reaches the store only with the first
    // real change.
    EXPECT_FALSE(Preferences::Current().HasKey("HardCurrencyAmount"));  // nothing written by reading
    EXPECT_EQ(Start(3).Amount().Value(), 3);
    // The capture has to exist before Start, because the message is logged while the saved balance
    // is loaded.
    ScopedLogCapture log;
    EXPECT_EQ(Start(-4).Amount().Value(), 0) << "the balance never goes below zero";
    EXPECT_TRUE(log.Contains("[HardCurrencyController] The saved balance -4 is below zero"));
}

TEST_F(HardCurrencyTest, AGrantIsSavedAndPublishedWithWhereItFliesFrom) {
    HardCurrencyController& controller = Start(3);
    controller.Add(7, {1, 2, 3}, true);
    EXPECT_EQ(controller.Amount().Value(), 10);
    // 3 + 7 = 10 must be in the store as soon as Add returns, with no separate save call.
    EXPECT_EQ(Preferences::Current().GetInt("HardCurrencyAmount"), 10);
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0].CurrentAmount, 10);
    EXPECT_EQ(events_[0].DeltaAmount, 7);
    EXPECT_EQ(events_[0].ClaimPosition.y, 2);
    EXPECT_TRUE(events_[0].IsScenePos);
    EXPECT_FALSE(events_[0].Immediate);
}

// Starting without a saved key makes any write visible: even storing the unchanged 25 would create
// the key and fail the test.
TEST_F(HardCurrencyTest, AGrantOfZeroOrLessChangesNothing) {
    HardCurrencyController& controller = Start();
    controller.Add(0, {}, false);
    controller.Add(-5, {}, false);
    EXPECT_EQ(controller.Amount().Value(), 25);
    EXPECT_FALSE(Preferences::Current().HasKey("HardCurrencyAmount"));
    EXPECT_TRUE(events_.empty());
}

// The balance goes 20, 15, 8 while the total spent goes 5, 12. Two spends of different size are
// needed to tell a running total from the last amount.
TEST_F(HardCurrencyTest, ASpendIsSavedPublishedAndReportedWithTheTotalEverSpent) {
    HardCurrencyController& controller = Start(20);
    EXPECT_TRUE(controller.Spend(5, HardCurrencySource::FarmSkipTimer, {4, 5, 6}, true));
    EXPECT_TRUE(controller.Spend(7, HardCurrencySource::Question, {}, false));
    EXPECT_EQ(controller.Amount().Value(), 8);
    EXPECT_EQ(Preferences::Current().GetInt("HardCurrencyAmount"), 8);
    EXPECT_EQ(Preferences::Current().GetInt("HardCurrencyUsedCount"), 12);
    ASSERT_EQ(events_.size(), 2u);
    EXPECT_EQ(events_[0].CurrentAmount, 15);
    // A spend is published with a negative delta, so listeners can tell it from a grant by the
    // sign.
    EXPECT_EQ(events_[0].DeltaAmount, -5);
    EXPECT_EQ(events_[0].ClaimPosition.z, 6);
    EXPECT_TRUE(events_[0].IsScenePos);
    const std::vector<AnalyticsEvent> reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].name, "hard_currency_change");
    // The source is reported as the enumerator's name in lower case.
    EXPECT_EQ(reports[0].parameters.at("source"), "farmskiptimer");
    EXPECT_EQ(reports[0].parameters.at("count"), "5");
    EXPECT_EQ(reports[1].parameters.at("source"), "question");
    EXPECT_EQ(reports[1].parameters.at("count"), "12") << "the total, not this spend";
}

// The upper limit of a spend: 9 out of 9 is accepted, while 10 out of 9 is refused in the table
// below.
TEST_F(HardCurrencyTest, SpendingTheWholeBalanceLeavesZero) {
    HardCurrencyController& controller = Start(9);
    EXPECT_TRUE(controller.Spend(9, HardCurrencySource::Cloth, {}, false));
    EXPECT_EQ(controller.Amount().Value(), 0);
    // The fallback of -1 shows that the zero was really stored. With the key missing, the next
    // start would give the initial amount again.
    EXPECT_EQ(Preferences::Current().GetInt("HardCurrencyAmount", -1), 0);
}

struct RefusedSpend {
    const char* name;
    std::int32_t amount;
    // The whole message, compared exactly, so the numbers in it are checked as well.
    const char* log;
};

class RefusedSpendTest : public HardCurrencyTest, public ::testing::WithParamInterface<RefusedSpend> {};

// A refused spend leaves the balance, the store, the total spent and analytics as they were.
TEST_P(RefusedSpendTest, ChangesNothing) {
    HardCurrencyController& controller = Start(9);
    ScopedLogCapture log;
    EXPECT_FALSE(controller.Spend(GetParam().amount, HardCurrencySource::Pets, {}, false));
    EXPECT_TRUE(log.ContainsExactly(GetParam().log)) << GetParam().log;
    EXPECT_EQ(controller.Amount().Value(), 9);
    // Still the 9 that Start wrote.
    EXPECT_EQ(Preferences::Current().GetInt("HardCurrencyAmount"), 9);
    // The total must not even be created as 0, so the refusal has to come before any bookkeeping.
    EXPECT_FALSE(Preferences::Current().HasKey("HardCurrencyUsedCount"));
    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(Reports().empty());
}

// The rows sit on both sides of the valid range of 1 to 9. Plain subtraction of -50 would turn 9
// into 59, so testing only for a large enough balance would let it through.
INSTANTIATE_TEST_SUITE_P(
    HardCurrency, RefusedSpendTest,
    ::testing::Values(
        RefusedSpend{"Overspend", 10,
                     "[HardCurrencyController] Not enough currency to spend. Current: 9, Needed: 10"},
        RefusedSpend{"Zero", 0,
                     "[HardCurrencyController] A spend of 0 is refused; only a grant adds currency"},
        // A negative spend would raise the balance past every check of the callers.
        RefusedSpend{"Negative", -50,
                     "[HardCurrencyController] A spend of -50 is refused; only a grant adds currency"}),
    [](const ::testing::TestParamInfo<RefusedSpend>& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Checks how a money controller keeps one balance in step across four places: its observable
 * value, the stored "MoneyCount" preference, the change events and the analytics reports. Each
 * test gets a controller from Start, which also subscribes two recorders that write to a shared
 * journal, so the order of balance changes and events can be asserted. Direct grants take effect
 * at once on the main thread, while graph money stays pending until it is committed. Preferences
 * and both SDKs are process-wide state, so the fixture resets them before a test runs.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/economy/MoneyController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/AttributionSdk.h"
#include "services/analytics/AnalyticsController.h"

using namespace hw::core;
using namespace hw::platform;

namespace {

class MoneyTest : public ::testing::Test {
  protected:
    // The attribution SDK is started after its reset because a report is later compared with the
    // user id it hands out.
    MoneyTest() {
        Preferences::SetCurrent(nullptr);
        AnalyticsSdk::Instance().Reset();
        AttributionSdk::Instance().Reset();
        AttributionSdk::Instance().Start("key");
    }
    ~MoneyTest() override { Preferences::SetCurrent(nullptr); }

    // Builds the controller over a saved balance (none: a fresh install) and records what it publishes.
    MoneyController& Start(std::optional<std::int32_t> saved = std::nullopt) {
        // Written before the controller is built and set up, so the saved balance is already there
        // to be read.
        if (saved) Prefs().SetInt("MoneyCount", *saved);
        // On a second Start within one test, the new controller is constructed before the
        // assignment destroys the old one.
        money_ = std::make_unique<MoneyController>(std::make_shared<hw::services::AnalyticsController>());
        money_->Setup();
        subscriptions_.push_back(money_->OnMoneyChanged().Subscribe([this](const MoneyChangedEvent& e) {
            events_.push_back(e);
            journal_.push_back("event " + std::to_string(e.CurrentMoney));
        }));
        subscriptions_.push_back(money_->Money().Subscribe(
            [this](std::int32_t v) { journal_.push_back("money " + std::to_string(v)); }));
        // Drops anything the act of subscribing wrote, so the journal holds only what the test
        // itself causes.
        journal_.clear();
        return *money_;
    }
    static Preferences& Prefs() { return Preferences::Current(); }
    // Oldest first: the tests take back() as the newest report.
    static std::vector<AnalyticsEvent> Reports() { return AnalyticsSdk::Instance().Recent(100); }

    // Members are destroyed in reverse order, so the subscriptions go first, then the vectors
    // their callbacks write to, then the controller, and the loop last.
    FrameLoop loop_;
    std::unique_ptr<MoneyController> money_;
    std::vector<MoneyChangedEvent> events_;
    std::vector<std::string> journal_;
    std::vector<Subscription> subscriptions_;
};

TEST_F(MoneyTest, AFreshInstallStartsWith1500AndASavedBalanceIsRead) {
    EXPECT_EQ(Start().Money().Value(), 1500);
    EXPECT_EQ(MoneyController::Instance(), money_.get());
    EXPECT_EQ(money_->BankruptcyMoney(), -2000);
    // A debt is loaded as it was stored, without being raised to zero or to the starting amount.
    EXPECT_EQ(Start(-40).Money().Value(), -40);
}

TEST_F(MoneyTest, AddingZeroChangesNothing) {
    MoneyController& money = Start();
    money.AddMoney("job_claim", 0, {}, false);
    // The key is still absent, so neither the zero grant nor Setup writes the default 1500 to the
    // preferences.
    EXPECT_FALSE(Prefs().HasKey("MoneyCount"));
    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(journal_.empty());
    EXPECT_TRUE(Reports().empty());
}

// Spending is a negative grant and is not refused for lack of funds: 100 - 300 leaves -200.
TEST_F(MoneyTest, SpendingBeyondTheBalanceGoesNegativeAndIsPublishedAndReported) {
    MoneyController& money = Start(100);
    GameObject& target = GameObject::Create("MoneyIcon");
    money.AddMoney("buy_furniture", -300, {1, 2, 3}, true, &target.transform());

    EXPECT_EQ(money.Money().Value(), -200);
    EXPECT_EQ(Prefs().GetInt("MoneyCount"), -200);
    // A direct grant updates the observable balance first and sends the event second; committing
    // graph money does it the other way round.
    EXPECT_EQ(journal_, (std::vector<std::string>{"money -200", "event -200"}));
    ASSERT_EQ(events_.size(), 1u);
    const MoneyChangedEvent& e = events_[0];
    EXPECT_EQ(e.DeltaMoney, -300);
    EXPECT_EQ(e.ClaimPosition, (Vector3{1, 2, 3}));
    EXPECT_TRUE(e.IsScenePos);
    EXPECT_EQ(e.Target.Get(), &target.transform());
    EXPECT_FALSE(e.Immediate);

    ASSERT_EQ(Reports().size(), 1u);
    // Copied out, because the vector that Reports() returns is gone at the end of the statement.
    const AnalyticsEvent report = Reports()[0];
    EXPECT_EQ(report.name, "money_change");
    // Comparing the whole map also rules out extra parameters. The minus field keeps its sign, and
    // the field for the other direction is sent as "0" rather than left out.
    EXPECT_EQ(report.parameters, (std::map<std::string, std::string>{
                                     {"af_id", AttributionSdk::Instance().UserId()},
                                     {"game_placement", "buy_furniture"},
                                     {"money", "-200"},
                                     {"money_change_minus", "-300"},
                                     {"money_change_plus", "0"},
                                 }));
    // Continues from -200, so adding 250 brings the balance to 50 and fills the plus field this
    // time.
    money.AddMoney("rent_house", 250, {}, false);
    EXPECT_EQ(Reports().back().parameters.at("money_change_plus"), "250");
    EXPECT_EQ(Reports().back().parameters.at("money_change_minus"), "0");
    EXPECT_EQ(Reports().back().parameters.at("money"), "50");
}

// Starting 10 below the maximum, a grant of 100 overshoots by 90; the balance stops at the
// maximum, and that same value is stored.
TEST_F(MoneyTest, AHugeGrantPinsTheBalanceInsteadOfWrappingToADebt) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    MoneyController& money = Start(kMax - 10);
    money.AddMoney("cheat", 100, {}, false);
    EXPECT_EQ(money.Money().Value(), kMax);
    EXPECT_EQ(Prefs().GetInt("MoneyCount"), kMax);
}

// Graph money goes through three stages: it adds up silently (50 - 20 + 0 = 30), is shown in an
// event, and is then committed. Only the last stage changes the balance, the preference or the
// reports.
TEST_F(MoneyTest, PendingEventMoneyIsAnnouncedThenCommittedOnce) {
    MoneyController& money = Start(1000);
    money.AddGraphMoney(50);
    money.AddGraphMoney(-20);
    money.AddGraphMoney(0);
    EXPECT_EQ(money.GraphMoney(), 30);
    EXPECT_EQ(money.Money().Value(), 1000);
    EXPECT_TRUE(events_.empty());

    // The event already carries the future total, 1000 + 30 = 1030, although the balance and the
    // pending sum both stay as they were.
    money.VisualizeGraphMoney({4, 5, 6});
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0].CurrentMoney, 1030);
    EXPECT_EQ(events_[0].DeltaMoney, 30);
    EXPECT_EQ(events_[0].ClaimPosition, (Vector3{4, 5, 6}));
    EXPECT_FALSE(events_[0].IsScenePos);
    EXPECT_FALSE(events_[0].Immediate);
    EXPECT_EQ(Prefs().GetInt("MoneyCount"), 1000);
    EXPECT_EQ(money.Money().Value(), 1000);
    EXPECT_EQ(money.GraphMoney(), 30);
    EXPECT_TRUE(Reports().empty());

    // Removes the entry left by the visualizing event, so the next comparison sees the commit
    // alone.
    journal_.clear();
    money.SaveGraphMoney();
    EXPECT_EQ(Prefs().GetInt("MoneyCount"), 1030);
    EXPECT_EQ(journal_, (std::vector<std::string>{"event 1030", "money 1030"}));  // the HUD jumps first
    ASSERT_EQ(events_.size(), 2u);
    EXPECT_TRUE(events_[1].Immediate);
    EXPECT_EQ(events_[1].DeltaMoney, 30);
    EXPECT_EQ(events_[1].ClaimPosition, Vector3{});
    // Zeroing the pending sum is what keeps a repeated commit from paying the 30 again.
    EXPECT_EQ(money.GraphMoney(), 0);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].parameters.at("game_placement"), "graph");
    EXPECT_EQ(Reports()[0].parameters.at("money_change_plus"), "30");
    EXPECT_EQ(Reports()[0].parameters.at("money"), "1030");

    // A second commit has nothing left to add.
    money.SaveGraphMoney();
    EXPECT_EQ(money.Money().Value(), 1030);
    EXPECT_EQ(events_.size(), 2u);
}

TEST_F(MoneyTest, CommittingNothingOnlyRewritesTheBalance) {
    MoneyController& money = Start();
    money.SaveGraphMoney();
    // Start() stored nothing here, so the fallback of -1 would show if the commit had skipped the
    // write.
    EXPECT_EQ(Prefs().GetInt("MoneyCount", -1), 1500);
    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(journal_.empty());
    EXPECT_TRUE(Reports().empty());
}

// Losing sets the balance to 500 whatever it was before. The event carries a delta of 0, not the
// 7500 between -7000 and 500, and no analytics report is sent.
TEST_F(MoneyTest, ALoseResetsTheBalanceTo500AndKeepsPendingMoney) {
    MoneyController& money = Start(-7000);
    money.AddGraphMoney(40);
    money.SetupLose();
    EXPECT_EQ(money.Money().Value(), 500);
    EXPECT_EQ(Prefs().GetInt("MoneyCount"), 500);
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0].CurrentMoney, 500);
    EXPECT_EQ(events_[0].DeltaMoney, 0);
    EXPECT_TRUE(events_[0].Immediate);
    EXPECT_EQ(money.GraphMoney(), 40);
    EXPECT_TRUE(Reports().empty());

    const MoneyChangedEvent immediate = MoneyChangedEvent::CreateImmediate(77);
    EXPECT_EQ(immediate.CurrentMoney, 77);
    EXPECT_EQ(immediate.DeltaMoney, 0);
    EXPECT_TRUE(immediate.Immediate);
    EXPECT_FALSE(immediate.Target.IsAlive());
}

// A grant made off the main thread is queued with all its arguments and applied by the next loop
// tick.
TEST_F(MoneyTest, AGrantFromAWorkerThreadLandsOnTheMainThreadUnchanged) {
    MoneyController& money = Start(100);
    GameObject& target = GameObject::Create("Chest");
    Transform* targetTransform = &target.transform();
    std::thread worker([&] { money.AddMoney("shop_rv", 25, {7, 8, 9}, true, targetTransform); });
    // Joining before the checks proves that the call has returned without touching the balance,
    // and keeps the test free of a data race.
    worker.join();
    EXPECT_EQ(money.Money().Value(), 100);
    EXPECT_TRUE(events_.empty());

    loop_.Tick();
    EXPECT_EQ(money.Money().Value(), 125);
    EXPECT_EQ(Prefs().GetInt("MoneyCount"), 125);
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0].DeltaMoney, 25);
    EXPECT_EQ(events_[0].ClaimPosition, (Vector3{7, 8, 9}));
    EXPECT_TRUE(events_[0].IsScenePos);
    EXPECT_EQ(events_[0].Target.Get(), targetTransform);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].parameters.at("game_placement"), "shop_rv");

    // A call still queued when the controller goes away is dropped.
    std::thread late([&] { money.AddMoney("shop_rv", 5, {}, false); });
    late.join();
    // The controller goes while its grant of 5 is still queued, so the tick must neither reach the
    // dead object nor store 130.
    money_.reset();
    loop_.Tick();
    EXPECT_EQ(Prefs().GetInt("MoneyCount"), 125);
}

}  // namespace

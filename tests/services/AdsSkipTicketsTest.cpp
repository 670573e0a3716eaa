/*
 * Checks the ticket balance from three sides: the bare controller with its saved value and change
 * events, the controller wired to analytics and a fake game host, and the text reported for an ads
 * source. The fake host stores the callbacks it is handed, and a test releases them by hand to
 * play out a late feature unlock or a busy screen. Setup() reads the balance, so saved values are
 * written before it runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/runtime/Preferences.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/IAdsSkipTicketsHost.h"
#include "services/analytics/AnalyticsController.h"

using namespace hw::services;
using namespace hw::platform;

namespace {

class AdsSkipTicketsTest : public ::testing::Test {
  protected:
    AdsSkipTicketsTest() { Preferences::SetCurrent(Preferences::CreateInMemory()); }
    ~AdsSkipTicketsTest() override { Preferences::SetCurrent(nullptr); }

    // Can be called again within one test: Setup() then runs anew on the same controller, and the
    // new subscription replaces the old one. Subscribing comes after Setup(), so on a first call
    // events_ holds only what is published later.
    AdsSkipTicketsController& Start() {
        controller_.Setup();
        subscription_ = controller_.OnTicketsChanged().Subscribe(
            [this](const AdsSkipTicketsChangedEvent& e) { events_.push_back(e); });
        return controller_;
    }

    AdsSkipTicketsController controller_;
    std::vector<AdsSkipTicketsChangedEvent> events_;
    // Declared last and so destroyed first, which ends the subscription while the events_ vector
    // its callback writes to still exists.
    Subscription subscription_;
};

TEST_F(AdsSkipTicketsTest, ANewGameHasNoTicketsAndASavedBalanceIsRead) {
    EXPECT_EQ(Start().Tickets().Value(), 0);
    // The controller already holds 0 at this point, so getting 4 shows that Setup() reads the
    // preferences again.
    Preferences::Current().SetInt("AdsSkipTickets", 4);
    EXPECT_EQ(Start().Tickets().Value(), 4);
}

TEST_F(AdsSkipTicketsTest, EveryCountButZeroChangesTheSavedBalanceAndIsPublished) {
    AdsSkipTicketsController& tickets = Start();
    // Zero does not even write the key, so a missing key can still be told from a saved balance of
    // 0.
    tickets.AddTickets(0, {}, false);
    EXPECT_FALSE(Preferences::Current().HasKey("AdsSkipTickets"));
    EXPECT_TRUE(events_.empty());

    tickets.AddTickets(3, {5, 0, 0}, false);
    // Taking tickets uses the same method with a negative count: 0 + 3 = 3, then 3 - 1 = 2. Each
    // event carries the balance after the change together with the signed difference.
    tickets.AddTickets(-1, {}, true);
    EXPECT_EQ(tickets.Tickets().Value(), 2);
    EXPECT_EQ(Preferences::Current().GetInt("AdsSkipTickets"), 2);
    // An assertion and not an expectation, because the indexing below would run past the end of a
    // shorter vector.
    ASSERT_EQ(events_.size(), 2u);
    EXPECT_EQ(events_[0].CurrentAmount, 3);
    EXPECT_EQ(events_[0].DeltaAmount, 3);
    EXPECT_EQ(events_[0].ClaimPosition.x, 5);
    EXPECT_FALSE(events_[0].IsScenePos);
    EXPECT_EQ(events_[1].CurrentAmount, 2);
    EXPECT_EQ(events_[1].DeltaAmount, -1);
    EXPECT_TRUE(events_[1].IsScenePos);
}

// The game around the controller: the trophy road's tickets feature, the HUD view and the introduction,
// which "shows" when the test lets the screen free up.
class FakeTicketsHost final : public IAdsSkipTicketsHost {
  public:
    bool IsTicketsFeatureUnlocked() const override { return unlocked; }
    // Only stores the callback, even if the feature is already unlocked, and a second call
    // replaces the first one.
    void WaitTicketsFeatureUnlock(std::function<void()> onUnlocked) override {
        waiting = std::move(onUnlocked);
    }
    void SetTicketsViewVisible(bool visible) override { viewVisible = visible; }
    // Counting is separate from showing, so a test can look at the state between the request and
    // the moment the introduction appears.
    void ShowTicketsIntroduction(std::function<void()> onShown) override {
        ++introductionRequests;
        pendingIntroduction = std::move(onShown);
    }

    void Unlock() {
        unlocked = true;
        // The flag is already set when the callback runs, so a callback that asks the host sees
        // the feature as unlocked. The exchange empties the slot first, so a callback runs at most
        // once and may register another without losing it.
        if (auto callback = std::exchange(waiting, nullptr)) callback();
    }
    void FreeTheScreen() {
        if (auto callback = std::exchange(pendingIntroduction, nullptr)) callback();
    }

    bool unlocked = false;
    bool viewVisible = false;
    int introductionRequests = 0;
    std::function<void()> waiting;
    std::function<void()> pendingIntroduction;
};

// Setup() is left to each test, since the lock state and saved balance must be in place before it.
class AdsSkipTicketsWithGameTest : public ::testing::Test {
  protected:
    AdsSkipTicketsWithGameTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        AnalyticsSdk::Instance().Reset();
    }
    ~AdsSkipTicketsWithGameTest() override { Preferences::SetCurrent(nullptr); }

    std::shared_ptr<AnalyticsController> analytics_ = std::make_shared<AnalyticsController>();
    std::shared_ptr<FakeTicketsHost> host_ = std::make_shared<FakeTicketsHost>();
    // Built from the two members above, so it has to stay below them: members are initialized in
    // declaration order.
    AdsSkipTicketsController controller_{analytics_, host_};
};

TEST_F(AdsSkipTicketsWithGameTest, ALockedFeatureHidesTheViewButKeepsTheBalance) {
    Preferences::Current().SetInt("AdsSkipTickets", 3);
    controller_.Setup();
    EXPECT_FALSE(host_->viewVisible);
    EXPECT_EQ(controller_.Tickets().Value(), 3);
    EXPECT_EQ(Preferences::Current().GetInt("AdsSkipTickets"), 3);
    // Three tickets are held, yet none count as available: availability needs the unlocked feature
    // as well as a balance.
    EXPECT_FALSE(controller_.TicketsAvailable().Value());

    // No second Setup() is needed; the callback left with the host brings up the view and the
    // availability.
    host_->Unlock();
    EXPECT_TRUE(host_->viewVisible);
    EXPECT_TRUE(controller_.TicketsAvailable().Value());
}

TEST_F(AdsSkipTicketsWithGameTest, TheFirstGrantShowsTheIntroductionOnceAndMarksIt) {
    host_->unlocked = true;
    controller_.Setup();
    controller_.AddTickets(2, {}, false);
    controller_.AddTickets(1, {}, false);  // still waiting for a free screen: not asked twice
    EXPECT_EQ(host_->introductionRequests, 1);
    // Asking for the introduction is not enough to mark it. The mark is written only when the host
    // reports it as shown, so a request still waiting for the screen leaves no trace in the
    // preferences.
    EXPECT_FALSE(Preferences::Current().HasKey("AdsSkipTicketsCompleteFirstPurchase"));

    host_->FreeTheScreen();
    EXPECT_EQ(Preferences::Current().GetInt("AdsSkipTicketsCompleteFirstPurchase"), 1);
    controller_.AddTickets(1, {}, false);
    EXPECT_EQ(host_->introductionRequests, 1);
}

TEST_F(AdsSkipTicketsWithGameTest, ATakenTicketIsNoIntroduction) {
    host_->unlocked = true;
    controller_.Setup();
    // The negative count passes through the same method as a grant, so the sign decides whether an
    // introduction is requested.
    controller_.AddTickets(-1, {}, false);
    EXPECT_EQ(host_->introductionRequests, 0);
}

TEST_F(AdsSkipTicketsWithGameTest, AUsedTicketIsCountedReportedSavedAndPublished) {
    host_->unlocked = true;
    Preferences::Current().SetInt("AdsSkipTickets", 2);
    controller_.Setup();
    std::vector<AdsSkipTicketsChangedEvent> events;
    Subscription s = controller_.OnTicketsChanged().Subscribe(
        [&](const AdsSkipTicketsChangedEvent& e) { events.push_back(e); });

    controller_.UseTicket(AdsSource::Furniture, {1, 2, 3}, true);
    // Takes the second and last ticket, 2 - 1 - 1 = 0, which also ends the availability although
    // the feature stays unlocked.
    controller_.UseTicket(AdsSource::NotEnoughFlow, {}, false);
    EXPECT_EQ(controller_.Tickets().Value(), 0);
    EXPECT_EQ(Preferences::Current().GetInt("AdsSkipTickets"), 0);
    EXPECT_FALSE(controller_.TicketsAvailable().Value());
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].DeltaAmount, -1);
    EXPECT_EQ(events[0].ClaimPosition.z, 3);
    EXPECT_TRUE(events[0].IsScenePos);

    // The two latest events come oldest first, so index 0 is the furniture use.
    const std::vector<AnalyticsEvent> sent = AnalyticsSdk::Instance().Recent(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, "ads_skip_ticket_use");
    EXPECT_EQ(sent[0].parameters.at("source"), "furniture");
    // The count is a running number of tickets used, 1 and then 2, and not the balance left, which
    // would be 1 and then 0.
    EXPECT_EQ(sent[0].parameters.at("count"), "1");
    EXPECT_EQ(sent[1].parameters.at("source"), "diamonds_nef");
    EXPECT_EQ(sent[1].parameters.at("count"), "2");
}

struct SourceText {
    AdsSource source;
    const char* text;
};

class AdsSourceTextTest : public ::testing::TestWithParam<SourceText> {};

TEST_P(AdsSourceTextTest, EverySourceHasItsAnalyticsText) {
    EXPECT_EQ(AnalyticsString(GetParam().source), GetParam().text);
}

// The texts do not always follow the enumerator names: WorkTaskX2 is reported as "job_x2" and
// NotEnoughFlow as "diamonds_nef". The cast of 99 covers a value outside the listed sources, which
// must give "unknown".
INSTANTIATE_TEST_SUITE_P(
    Sources, AdsSourceTextTest,
    ::testing::Values(SourceText{AdsSource::Quiz, "quiz"}, SourceText{AdsSource::Furniture, "furniture"},
                      SourceText{AdsSource::WorkTaskSkip, "work_task_skip"},
                      SourceText{AdsSource::InteractiveObjectUpgrade, "interactive_object_upgrade"},
                      SourceText{AdsSource::ShopRvSection, "shop_rv_section"},
                      SourceText{AdsSource::WorkTaskX2, "job_x2"},
                      SourceText{AdsSource::NotEnoughFlow, "diamonds_nef"},
                      SourceText{AdsSource::AdOffer, "ad_offer"},
                      SourceText{AdsSource::FarmPlotGrowSkip, "farm_plot_grow_skip"},
                      SourceText{static_cast<AdsSource>(99), "unknown"}));

}  // namespace

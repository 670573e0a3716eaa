#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/runtime/Preferences.h"
#include "services/ads/AdsSkipTicketsController.h"

using namespace hw::services;
using namespace hw::platform;

namespace {

class AdsSkipTicketsTest : public ::testing::Test {
  protected:
    AdsSkipTicketsTest() { Preferences::SetCurrent(Preferences::CreateInMemory()); }
    ~AdsSkipTicketsTest() override { Preferences::SetCurrent(nullptr); }

    AdsSkipTicketsController& Start() {
        controller_.Setup();
        subscription_ = controller_.OnTicketsChanged().Subscribe(
            [this](const AdsSkipTicketsChangedEvent& e) { events_.push_back(e); });
        return controller_;
    }

    AdsSkipTicketsController controller_;
    std::vector<AdsSkipTicketsChangedEvent> events_;
    Subscription subscription_;
};

TEST_F(AdsSkipTicketsTest, ANewGameHasNoTicketsAndASavedBalanceIsRead) {
    EXPECT_EQ(Start().Tickets().Value(), 0);
    Preferences::Current().SetInt("AdsSkipTickets", 4);
    EXPECT_EQ(Start().Tickets().Value(), 4);
}

TEST_F(AdsSkipTicketsTest, EveryCountButZeroChangesTheSavedBalanceAndIsPublished) {
    AdsSkipTicketsController& tickets = Start();
    tickets.AddTickets(0, {}, false);
    EXPECT_FALSE(Preferences::Current().HasKey("AdsSkipTickets"));
    EXPECT_TRUE(events_.empty());

    tickets.AddTickets(3, {5, 0, 0}, false);
    tickets.AddTickets(-1, {}, true);
    EXPECT_EQ(tickets.Tickets().Value(), 2);
    EXPECT_EQ(Preferences::Current().GetInt("AdsSkipTickets"), 2);
    ASSERT_EQ(events_.size(), 2u);
    EXPECT_EQ(events_[0].CurrentAmount, 3);
    EXPECT_EQ(events_[0].DeltaAmount, 3);
    EXPECT_EQ(events_[0].ClaimPosition.x, 5);
    EXPECT_FALSE(events_[0].IsScenePos);
    EXPECT_EQ(events_[1].CurrentAmount, 2);
    EXPECT_EQ(events_[1].DeltaAmount, -1);
    EXPECT_TRUE(events_[1].IsScenePos);
}

}  // namespace

/*
 * Drives the rent timers on a virtual clock and an in-memory store, so hours of waiting pass
 * without real time. A controller takes a house index, reads or writes that house's record in the
 * store, and shows the whole seconds left until the next collect. The fixtures swap the
 * process-wide store, clock and settings before each test and put them back afterwards. The
 * reminder tests add the notification service on top, and the last tests check which houses get a
 * timer and what leaving a house stores.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/house/HouseIndexContainer.h"
#include "core/time/CheatTimeProvider.h"
#include "platform/engine/Application.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/NotificationsSdk.h"
#include "services/notifications/NotificationManager.h"
#include "work/rent/RentIncomeContainer.h"
#include "work/rent/RentSettings.h"

namespace hw::work {
namespace {

using platform::DateTime;
using platform::Preferences;
using platform::TimeSpan;

class RentIncomeTest : public ::testing::Test {
  protected:
    // Two houses with different pay and length, so a mix-up of indexes shows: index 0 pays 500
    // over 24 hours, index 1 pays 800 over 1 hour. The members are built before this body runs, so
    // clock_ already exists when it is installed.
    RentIncomeTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        platform::DeviceClock::SetCurrent(clock_);
        auto settings = std::make_shared<RentSettings>();
        settings->house1RentSettings.maxMoney = 500;
        settings->house1RentSettings.rentTimeSpan = {24, core::TimeUnit::Hours};
        settings->house2RentSettings.maxMoney = 800;
        settings->house2RentSettings.rentTimeSpan = {1, core::TimeUnit::Hours};
        RentSettings::SetInstanceForTests(settings);
    }
    // The store, the clock and the settings are shared by the whole process, so values left behind
    // would leak into the next test.
    ~RentIncomeTest() override {
        RentSettings::ResetForTests();
        platform::DeviceClock::SetCurrent(nullptr);
        Preferences::SetCurrent(nullptr);
    }

    platform::FrameLoop loop_;
    // 09:00 UTC with a two-hour offset, which is 11:00 local time.
    std::shared_ptr<platform::VirtualDeviceClock> clock_ = std::make_shared<platform::VirtualDeviceClock>(
        DateTime::FromParts(2026, 1, 5, 9, 0, 0), TimeSpan::FromHours(2));
};

TEST_F(RentIncomeTest, TheHouseLeftIsFullAtOnceAndACollectStartsAWholePeriod) {
    RentIncomeController rent(0);
    EXPECT_FALSE(rent.IsInitialized());
    EXPECT_EQ(rent.SecondsLeftUntilCollect().Value(), 0);
    rent.TryInitRentTime(true);
    EXPECT_TRUE(rent.IsFull());
    // The stored collect time is the present moment in local time with its offset, so nothing is
    // left to wait for.
    EXPECT_EQ(Preferences::Current().GetString("RentData_0"),
              R"({"collectTime":"2026-01-05T11:00:00+02:00"})");
    rent.CollectMoney();
    EXPECT_EQ(rent.SecondsLeftUntilCollect().Value(), 86400);
    loop_.RunFor(3.05);  // whole seconds left, the fraction dropped
    // 86400 - 3.05 leaves 86396.95, which shows as 86396.
    EXPECT_EQ(rent.SecondsLeftUntilCollect().Value(), 86396);
    // A second first record changes nothing.
    rent.TryInitRentTime(true);
    // Had the second call written a new record, the house would be full again.
    EXPECT_FALSE(rent.IsFull());
}

TEST_F(RentIncomeTest, AFullPeriodPaysMaxMoneyDoubledWithDoubleRent) {
    // The reference is taken before the purchase flag is set, so the totals below show that the
    // flag is read at each call and not fixed at load.
    const HouseRentSettings& house = RentSettings::Instance().GetHouseRentSettings(0);
    EXPECT_EQ(house.TotalIncome(), 500);
    Preferences::Current().SetInt("IsDoubleRentIncomePurchased", 1);
    EXPECT_EQ(house.TotalIncome(), 1000);
    // House index 1 earns 800 in its single hour, doubled to 1600.
    EXPECT_EQ(RentSettings::Instance().GetHouseRentSettings(1).IncomePerHour(), 1600);
    EXPECT_EQ(&RentSettings::Instance().GetHouseRentSettings(7), &house);  // outside 1 to 5: the first house
}

TEST_F(RentIncomeTest, AClockSetBackNeverShowsMoreThanOnePeriodAndARestartKeepsThePeriod) {
    {
        // The inner scope ends this controller, so the next one has just the stored record to go
        // by.
        RentIncomeController rent(1);
        rent.TryInitRentTime(false);
        EXPECT_EQ(rent.SecondsLeftUntilCollect().Value(), 3600);
    }
    // The clock goes from 09:00 to 07:30 UTC, 150 minutes before the hour ends, but the time left
    // stays at one period of 3600 seconds.
    clock_->Advance(TimeSpan::FromMinutes(-90));
    RentIncomeController again(1);
    EXPECT_EQ(again.SecondsLeftUntilCollect().Value(), 3600);
    // Back to 10:00 UTC, when the hour begun at 09:00 is over. The short run gives the controller
    // a chance to notice.
    clock_->Advance(TimeSpan::FromMinutes(150));
    loop_.RunFor(1.05);
    EXPECT_TRUE(again.IsFull());
}

TEST_F(RentIncomeTest, RegainedFocusBringsTheTimeLeftUpToDateAtOnce) {
    RentIncomeController rent(1);
    rent.TryInitRentTime(false);
    // Moving the clock by hand runs no frame, so the shown value stays old until focus returns.
    clock_->Advance(TimeSpan::FromMinutes(30));
    platform::Application::SendFocus(false);
    EXPECT_EQ(rent.SecondsLeftUntilCollect().Value(), 3600) << "no tick has run";
    platform::Application::SendFocus(true);
    EXPECT_EQ(rent.SecondsLeftUntilCollect().Value(), 1800);
}

TEST_F(RentIncomeTest, AZeroLengthPeriodIsRefusedAtLoadWithALogLine) {
    RentSettings settings;
    // The third house has index 2, the number the log line uses.
    settings.house3RentSettings.rentTimeSpan = {0, core::TimeUnit::Hours};
    // The capture has to exist before Initialize, which writes the line.
    platform::ScopedLogCapture log;
    settings.Initialize();
    EXPECT_TRUE(
        log.ContainsExactly("[RentSettings] house 2 has a rent period of no length; it keeps one day"));
    EXPECT_EQ(settings.house3RentSettings.TotalSeconds(), 86400);
    EXPECT_GT(settings.house3RentSettings.IncomePerHour(), -1);
}

// Every house shares reminder 4: the last collect times it on the device's clock (the game clock runs a
// day ahead here), and a house that becomes full takes it back.
class RentReminderTest : public RentIncomeTest {
  protected:
    // The base fixture has already installed the store and the clock by the time the notification
    // service is set up.
    RentReminderTest() {
        platform::NotificationsSdk::Instance().Reset();
        notifications_.Setup();
        core::CheatTimeProvider::Instance()->ActivateCheats();
        core::CheatTimeProvider::Instance()->SetTimeOffset(TimeSpan::FromDays(1));
    }
    // This body runs before the base destructor, so the service is disposed of while the store and
    // clock are still installed.
    ~RentReminderTest() override {
        core::CheatTimeProvider::Instance()->DeactivateCheats();
        notifications_.Dispose();
        platform::NotificationsSdk::Instance().Reset();
    }
    std::vector<services::PendingNotification> Reminders() const {
        std::vector<services::PendingNotification> found;
        for (const services::PendingNotification& pending : notifications_.Pending())
            if (pending.id == 4) found.push_back(pending);
        return found;
    }

    services::NotificationManager notifications_;
};

TEST_F(RentReminderTest, TheLastCollectTimesTheOneReminderAndAFullHouseCancelsIt) {
    RentIncomeController house0(0);
    RentIncomeController house1(1);
    house0.TryInitRentTime(true);
    house1.TryInitRentTime(true);
    house0.CollectMoney();
    ASSERT_EQ(Reminders().size(), 1u);
    // Timed on the game clock, the reminder would come a day later, 48 hours from now.
    EXPECT_EQ(Reminders()[0].triggerAtUtcTicks, (clock_->UtcNow() + TimeSpan::FromHours(24)).Ticks());

    clock_->Advance(TimeSpan::FromMinutes(10));
    house1.CollectMoney();
    ASSERT_EQ(Reminders().size(), 1u) << "one reminder for every house";
    // The later collect replaces the earlier time: 10:10 UTC today instead of 09:00 UTC tomorrow.
    EXPECT_EQ(Reminders()[0].triggerAtUtcTicks, (clock_->UtcNow() + TimeSpan::FromHours(1)).Ticks());

    // House 1's hour runs out: it is full, and the reminder goes.
    clock_->Advance(TimeSpan::FromMinutes(60));
    loop_.RunFor(1.05);
    ASSERT_TRUE(house1.IsFull());
    // House 0 still has most of its 24 hours to go, yet one full house is enough to remove the
    // shared reminder.
    EXPECT_TRUE(Reminders().empty());
}

TEST_F(RentReminderTest, AHouseAlreadyFullCancelsTheReminderWhenItsTimerStarts) {
    // The temporary controller writes a full record and is gone at the end of the statement.
    RentIncomeController(0).TryInitRentTime(true);
    services::Notifications::RegisterPendingNotification(services::NotificationId::Locations_CollectReward,
                                                         clock_->UtcNow() + TimeSpan::FromHours(3));
    ASSERT_EQ(Reminders().size(), 1u);
    // Nothing but the construction happens here: reading a full record is enough to cancel the
    // reminder.
    RentIncomeController loaded(0);
    EXPECT_TRUE(loaded.IsFull());
    EXPECT_TRUE(Reminders().empty());
}

TEST_F(RentIncomeTest, OnlyTheHousesBelowTheReachedOneHaveATimer) {
    // Set before the container is built. A reached house of 3 gives timers to indexes 0, 1 and 2,
    // and other indexes, negative ones included, get null.
    Preferences::Current().SetInt("HouseId", 3);
    RentIncomeContainer container;
    for (int i : {0, 1, 2}) EXPECT_NE(container.GetRentIncomeController(i), nullptr) << i;
    for (int i : {3, 4, 5, -1}) EXPECT_EQ(container.GetRentIncomeController(i), nullptr) << i;
}

TEST_F(RentIncomeTest, LeavingAHouseLetsItFull) {
    // Constructing the object makes it the current ILeftHouseRent, through which the call below
    // goes.
    LeftHouseRent rent;
    ASSERT_EQ(core::ILeftHouseRent::Current(), &rent);
    core::ILeftHouseRent::Current()->StartRent(0);
    EXPECT_TRUE(Preferences::Current().HasKey("RentData_0"));
    // A fresh controller finds the house full from the stored record alone.
    EXPECT_TRUE(RentIncomeController(0).IsFull());
}

}  // namespace
}  // namespace hw::work

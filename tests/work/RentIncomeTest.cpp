#include <gtest/gtest.h>

#include <memory>

#include "core/house/HouseIndexContainer.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "work/rent/RentIncomeContainer.h"
#include "work/rent/RentSettings.h"

namespace hw::work {
namespace {

using platform::DateTime;
using platform::Preferences;
using platform::TimeSpan;

class RentIncomeTest : public ::testing::Test {
  protected:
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
    ~RentIncomeTest() override {
        RentSettings::ResetForTests();
        platform::DeviceClock::SetCurrent(nullptr);
        Preferences::SetCurrent(nullptr);
    }

    platform::FrameLoop loop_;
    std::shared_ptr<platform::VirtualDeviceClock> clock_ = std::make_shared<platform::VirtualDeviceClock>(
        DateTime::FromParts(2026, 1, 5, 9, 0, 0), TimeSpan::FromHours(2));
};

TEST_F(RentIncomeTest, TheHouseLeftIsFullAtOnceAndACollectStartsAWholePeriod) {
    RentIncomeController rent(0);
    EXPECT_FALSE(rent.IsInitialized());
    EXPECT_EQ(rent.SecondsLeftUntilCollect().Value(), 0);
    rent.TryInitRentTime(true);
    EXPECT_TRUE(rent.IsFull());
    EXPECT_EQ(Preferences::Current().GetString("RentData_0"),
              R"({"collectTime":"2026-01-05T11:00:00+02:00"})");
    rent.CollectMoney();
    EXPECT_EQ(rent.SecondsLeftUntilCollect().Value(), 86400);
    loop_.RunFor(3.05);  // whole seconds left, the fraction dropped
    EXPECT_EQ(rent.SecondsLeftUntilCollect().Value(), 86396);
    // A second first record changes nothing.
    rent.TryInitRentTime(true);
    EXPECT_FALSE(rent.IsFull());
}

TEST_F(RentIncomeTest, AFullPeriodPaysMaxMoneyDoubledWithDoubleRent) {
    const HouseRentSettings& house = RentSettings::Instance().GetHouseRentSettings(0);
    EXPECT_EQ(house.TotalIncome(), 500);
    Preferences::Current().SetInt("IsDoubleRentIncomePurchased", 1);
    EXPECT_EQ(house.TotalIncome(), 1000);
    EXPECT_EQ(RentSettings::Instance().GetHouseRentSettings(1).IncomePerHour(), 1600);
    EXPECT_EQ(&RentSettings::Instance().GetHouseRentSettings(7), &house);  // outside 1 to 5: the first house
}

TEST_F(RentIncomeTest, AClockSetBackNeverShowsMoreThanOnePeriodAndARestartKeepsThePeriod) {
    {
        RentIncomeController rent(1);
        rent.TryInitRentTime(false);
        EXPECT_EQ(rent.SecondsLeftUntilCollect().Value(), 3600);
    }
    clock_->Advance(TimeSpan::FromMinutes(-90));
    RentIncomeController again(1);
    EXPECT_EQ(again.SecondsLeftUntilCollect().Value(), 3600);
    clock_->Advance(TimeSpan::FromMinutes(150));
    loop_.RunFor(1.05);
    EXPECT_TRUE(again.IsFull());
}

TEST_F(RentIncomeTest, AZeroLengthPeriodIsRefusedAtLoadWithALogLine) {
    RentSettings settings;
    settings.house3RentSettings.rentTimeSpan = {0, core::TimeUnit::Hours};
    platform::ScopedLogCapture log;
    settings.Initialize();
    EXPECT_TRUE(
        log.ContainsExactly("[RentSettings] house 2 has a rent period of no length; it keeps one day"));
    EXPECT_EQ(settings.house3RentSettings.TotalSeconds(), 86400);
    EXPECT_GT(settings.house3RentSettings.IncomePerHour(), -1);
}

TEST_F(RentIncomeTest, OnlyTheHousesBelowTheReachedOneHaveATimer) {
    Preferences::Current().SetInt("HouseId", 3);
    RentIncomeContainer container;
    for (int i : {0, 1, 2}) EXPECT_NE(container.GetRentIncomeController(i), nullptr) << i;
    for (int i : {3, 4, 5, -1}) EXPECT_EQ(container.GetRentIncomeController(i), nullptr) << i;
}

TEST_F(RentIncomeTest, LeavingAHouseLetsItFull) {
    LeftHouseRent rent;
    ASSERT_EQ(core::ILeftHouseRent::Current(), &rent);
    core::ILeftHouseRent::Current()->StartRent(0);
    EXPECT_TRUE(Preferences::Current().HasKey("RentData_0"));
    EXPECT_TRUE(RentIncomeController(0).IsFull());
}

}  // namespace
}  // namespace hw::work

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/time/Timer.h"
#include "farm/fields/FarmConfig.h"
#include "farm/fields/GrowObjectConfigsRegistry.h"
#include "farm/fields/barn/InventoryService.h"
#include "farm/fields/plots/PlotData.h"
#include "farm/fields/plots/PlotStateTransition.h"
#include "farm/fields/plots/PlotTimerPersistenceService.h"
#include "platform/runtime/Preferences.h"
#include "tests/support/FakeTimeProvider.h"

namespace hw::farm {
namespace {

using core::GrowObjectType;
using core::PlotFieldType;
using platform::DateTime;
using platform::Preferences;

using FakeClock = testing::FakeTimeProvider;

// A farm of two harvests a ripe plot and a barn of ten, one upgrade level at three quarters of the time,
// and potatoes that grow in 40 seconds.
class FarmFieldsTest : public ::testing::Test {
  protected:
    FarmFieldsTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        auto config = std::make_shared<FarmConfig>();
        config->HarvestsWhenReady = 2;
        config->barnCapacity = 10;
        config->plotUpgradeLevels = {{10, 0.75f}};
        FarmConfig::SetInstanceForTests(config);
        auto crops = std::make_shared<GrowObjectConfigsRegistry>();
        GrowObjectConfig potato;
        potato.growObjectType = GrowObjectType::Potato;
        potato.growSeconds = 40;
        crops->configs = {potato};
        GrowObjectConfigsRegistry::SetInstanceForTests(crops);
        plot_.id = 3;
        plot_.fieldType = PlotFieldType::Vegetables;
        plot_.isUnlocked = true;
    }
    ~FarmFieldsTest() override {
        FarmConfig::ResetForTests();
        GrowObjectConfigsRegistry::ResetForTests();
        Preferences::SetCurrent(nullptr);
    }

    PlotStateTransition Transition() {
        return PlotStateTransition(plot_, timers_, [this] { ++saves_; });
    }

    std::shared_ptr<FakeClock> clock_ = std::make_shared<FakeClock>();
    std::shared_ptr<PlotTimerPersistenceService> timers_ =
        std::make_shared<PlotTimerPersistenceService>(clock_);
    PlotData plot_;
    int saves_ = 0;
};

TEST_F(FarmFieldsTest, APlantedPlotRipensWhenItsTimerRunsOutAndEmptiesWithItsLastHarvest) {
    PlotStateTransition transition = Transition();
    transition.SetGrowing(GrowObjectType::Potato);
    EXPECT_EQ(transition.CurrentState(), PlotStateType::Growing);
    EXPECT_EQ(timers_->ExpiryUtc(3, PlotFieldType::Vegetables), clock_->now.AddSeconds(40));

    clock_->now = clock_->now.AddSeconds(39);
    EXPECT_FALSE(transition.RipenIfDue());
    clock_->now = clock_->now.AddSeconds(1);
    EXPECT_TRUE(transition.RipenIfDue());
    EXPECT_EQ(transition.CurrentState(), PlotStateType::Ready);
    EXPECT_EQ(plot_.remainingHarvests, 2);
    EXPECT_FALSE(timers_->HasTimer(3, PlotFieldType::Vegetables));

    EXPECT_TRUE(transition.TakeHarvest());
    EXPECT_EQ(transition.CurrentState(), PlotStateType::Ready);
    EXPECT_TRUE(transition.TakeHarvest());
    EXPECT_EQ(transition.CurrentState(), PlotStateType::Empty);
    EXPECT_EQ(plot_.growObjectType, GrowObjectType::None);
    EXPECT_FALSE(transition.TakeHarvest());
    EXPECT_EQ(saves_, 4);
}

TEST_F(FarmFieldsTest, AnUpgradedPlotGrowsFasterAndALockedOneIsLocked) {
    plot_.level = 1;
    EXPECT_DOUBLE_EQ(Transition().GrowDuration(GrowObjectType::Potato).TotalSeconds(), 30);
    plot_.isUnlocked = false;
    plot_.growObjectType = GrowObjectType::Potato;
    EXPECT_EQ(PlotStateTransition::GetGameplayState(plot_), PlotStateType::Locked);
}

TEST_F(FarmFieldsTest, GrowTimersOutliveTheServiceAndAnUnreadableRecordStartsWithout) {
    Transition().SetGrowing(GrowObjectType::Potato);
    PlotTimerPersistenceService again(clock_);
    EXPECT_EQ(again.ExpiryUtc(3, PlotFieldType::Vegetables), clock_->now.AddSeconds(40));
    EXPECT_FALSE(again.HasTimer(3, PlotFieldType::Flowers));

    Preferences::Current().SetString(PlotTimerPersistenceService::kKey, "{\"v\":1,\"timers\":[{\"id\":");
    PlotTimerPersistenceService damaged(clock_);
    EXPECT_FALSE(damaged.HasTimer(3, PlotFieldType::Vegetables));
}

TEST_F(FarmFieldsTest, TheBarnTakesAWholeHarvestOrNoneAndNeverHoldsLessThanNothing) {
    InventoryService barn;
    EXPECT_TRUE(barn.TryAdd(GrowObjectType::Potato, 7));
    EXPECT_FALSE(barn.TryAdd(GrowObjectType::Tomato, 4));
    EXPECT_EQ(barn.GetItemCount(GrowObjectType::Tomato), 0);
    EXPECT_TRUE(barn.TryAdd(GrowObjectType::Tomato, 3));
    EXPECT_FALSE(barn.TryAdd(GrowObjectType::None, 0));

    barn.Remove(GrowObjectType::Potato, 9);
    EXPECT_EQ(barn.GetItemCount(GrowObjectType::Potato), 0);
    EXPECT_EQ(barn.TotalCount(), 3);
    EXPECT_EQ(Preferences::Current().GetString(InventoryService::kKey),
              "{\"v\":1,\"items\":[{\"growObjectType\":4,\"count\":3}]}");
    EXPECT_EQ(InventoryService().GetItemCount(GrowObjectType::Tomato), 3);

    Preferences::Current().SetString(InventoryService::kKey, "not a barn");
    EXPECT_EQ(InventoryService().TotalCount(), 0);
}

}  // namespace
}  // namespace hw::farm

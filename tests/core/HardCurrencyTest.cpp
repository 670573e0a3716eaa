#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/economy/HardCurrencyController.h"
#include "core/economy/HardCurrencySettings.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

using namespace hw::core;
using namespace hw::platform;

namespace {

class HardCurrencyTest : public ::testing::Test {
  protected:
    HardCurrencyTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        auto settings = std::make_shared<HardCurrencySettings>();
        settings->InitialAmount = 25;
        HardCurrencySettings::SetInstanceForTests(settings);
    }
    ~HardCurrencyTest() override {
        HardCurrencySettings::ResetForTests();
        Preferences::SetCurrent(nullptr);
    }

    // Builds the controller over a saved balance (none: a new game) and records what it publishes.
    HardCurrencyController& Start(std::optional<std::int32_t> saved = std::nullopt) {
        if (saved) Preferences::Current().SetInt("HardCurrencyAmount", *saved);
        subscription_ = {};
        controller_ = std::make_unique<HardCurrencyController>();
        controller_->Setup();
        subscription_ = controller_->OnHardCurrencyChanged().Subscribe(
            [this](const HardCurrencyChangedEvent& e) { events_.push_back(e); });
        return *controller_;
    }

    std::unique_ptr<HardCurrencyController> controller_;
    std::vector<HardCurrencyChangedEvent> events_;
    Subscription subscription_;
};

TEST_F(HardCurrencyTest, ANewGameStartsWithTheInitialAmountAndASavedBalanceIsRead) {
    EXPECT_EQ(Start().Amount().Value(), 25);
    EXPECT_FALSE(Preferences::Current().HasKey("HardCurrencyAmount"));  // nothing written by reading
    EXPECT_EQ(Start(3).Amount().Value(), 3);
    ScopedLogCapture log;
    EXPECT_EQ(Start(-4).Amount().Value(), 0) << "the balance never goes below zero";
    EXPECT_TRUE(log.Contains("[HardCurrencyController] The saved balance -4 is below zero"));
}

TEST_F(HardCurrencyTest, AGrantIsSavedAndPublishedWithWhereItFliesFrom) {
    HardCurrencyController& controller = Start(3);
    controller.Add(7, {1, 2, 3}, true);
    EXPECT_EQ(controller.Amount().Value(), 10);
    EXPECT_EQ(Preferences::Current().GetInt("HardCurrencyAmount"), 10);
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0].CurrentAmount, 10);
    EXPECT_EQ(events_[0].DeltaAmount, 7);
    EXPECT_EQ(events_[0].ClaimPosition.y, 2);
    EXPECT_TRUE(events_[0].IsScenePos);
    EXPECT_FALSE(events_[0].Immediate);
}

TEST_F(HardCurrencyTest, AGrantOfZeroOrLessChangesNothing) {
    HardCurrencyController& controller = Start();
    controller.Add(0, {}, false);
    controller.Add(-5, {}, false);
    EXPECT_EQ(controller.Amount().Value(), 25);
    EXPECT_FALSE(Preferences::Current().HasKey("HardCurrencyAmount"));
    EXPECT_TRUE(events_.empty());
}

}  // namespace

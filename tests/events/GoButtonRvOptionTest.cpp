/*
 * Checks how the service counts video uses down, caps them for a cool-down and restores them. A
 * test starts the service, publishes settings through the config, records uses, then moves a
 * virtual clock and runs frames so that the service can notice the change. Results are read both
 * from the live values and from the in-memory preferences, which also carry the state across a
 * simulated restart.
 */
#include <gtest/gtest.h>

#include <memory>

#include "events/GoButtonRvOptionService.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "services/config/ConfigService.h"

namespace hw::events {
namespace {

using Config = GoButtonRvOptionService::Config;

// The default of 12 hours is what turns the clock's 08:15 start into the 20:15 expiry checked in
// the first test.
Config Enabled(int dailyLimit, float resetHours = 12.0f) {
    Config config;
    config.isEnabled = true;
    config.dailyLimit = dailyLimit;
    config.resetDurationHours = resetHours;
    return config;
}

class GoButtonRvOptionTest : public ::testing::Test {
  protected:
    GoButtonRvOptionTest() {
        platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
        // The expiry text is compared to the last digit, so the clock must not move by itself; the
        // tests advance it.
        clock_->SetElapsedSource(nullptr);
        platform::DeviceClock::SetCurrent(clock_);
    }
    ~GoButtonRvOptionTest() override {
        // The service goes first, while the clock and the store it works with are still current.
        service_.reset();
        platform::DeviceClock::SetCurrent(nullptr);
        platform::Preferences::SetCurrent(nullptr);
    }

    GoButtonRvOptionService& Start() {
        // The new service is built before the old one is released, so a test that imitates a
        // restart resets the old one first. The returned reference is valid until the next Start
        // or reset.
        service_ = std::make_unique<GoButtonRvOptionService>(config_);
        return *service_;
    }
    void Publish(const Config& config) { config_->ApplyConfig(GoButtonRvOptionService::kRemoteKey, config); }
    int SavedUses() const {
        // The fallback of -1 tells "never saved" from a saved 0.
        return platform::Preferences::Current().GetInt(GoButtonRvOptionService::RemainingUsesKey, -1);
    }

    platform::FrameLoop loop_;
    std::shared_ptr<platform::VirtualDeviceClock> clock_ =
        std::make_shared<platform::VirtualDeviceClock>(platform::DateTime::FromParts(2026, 1, 31, 8, 15, 0));
    std::shared_ptr<services::ConfigService> config_ = std::make_shared<services::ConfigService>();
    std::unique_ptr<GoButtonRvOptionService> service_;
};

TEST_F(GoButtonRvOptionTest, TheLastUseStartsTheCoolDownAndTheUsesComeBackAllAtOnceWhenItEnds) {
    GoButtonRvOptionService& service = Start();
    Publish(Enabled(8));
    for (int i = 0; i < 7; ++i) service.RecordRvUsed();
    EXPECT_EQ(service.RemainingUses().Value(), 1);
    EXPECT_FALSE(service.IsCapped().Value());
    service.RecordRvUsed();
    EXPECT_EQ(service.RemainingUses().Value(), 0);
    EXPECT_TRUE(service.IsCapped().Value());
    EXPECT_EQ(platform::Preferences::Current().GetString(GoButtonRvOptionService::CooldownExpiryKey),
              "2026-01-31T20:15:00.0000000Z");
    // A ninth use must not push the counter below 0.
    service.RecordRvUsed();
    EXPECT_EQ(SavedUses(), 0) << "no use while capped";

    clock_->Advance(platform::TimeSpan::FromHours(12));
    // Moving the clock is not enough: the service notices the end while frames run, at most about
    // a second late.
    loop_.RunFor(1.1);
    EXPECT_FALSE(service.IsCapped().Value()) << "within a second of the end";
    EXPECT_EQ(service.RemainingUses().Value(), 8);
    EXPECT_EQ(SavedUses(), 8);
}

TEST_F(GoButtonRvOptionTest, ALoweredLimitLowersTheUsesLeftAndARaisedOneDoesNotRaiseThem) {
    GoButtonRvOptionService& service = Start();
    Publish(Enabled(8));
    service.RecordRvUsed();
    Publish(Enabled(5));
    // One use left 7 and the new limit is 5, so the smaller number counts. Raising the limit again
    // leaves those 5 as they are.
    EXPECT_EQ(service.RemainingUses().Value(), 5);
    EXPECT_EQ(SavedUses(), 5);
    Publish(Enabled(8));
    EXPECT_EQ(service.RemainingUses().Value(), 5);
}

TEST_F(GoButtonRvOptionTest, WithoutALimitNothingIsCountedOrCapped) {
    GoButtonRvOptionService& service = Start();
    // A limit of 0 stands for no limit, not for no uses.
    Publish(Enabled(0));
    const int saved = SavedUses();
    for (int i = 0; i < 3; ++i) service.RecordRvUsed();
    EXPECT_FALSE(service.IsCapped().Value());
    EXPECT_EQ(SavedUses(), saved);
}

TEST_F(GoButtonRvOptionTest, TheFirstSettingsEverSetTheCounterAndMarkItInitialized) {
    GoButtonRvOptionService& service = Start();
    EXPECT_EQ(service.RemainingUses().Value(), 8) << "the built-in default until settings arrive";
    EXPECT_FALSE(platform::Preferences::Current().HasKey(GoButtonRvOptionService::InitializedKey));
    Publish(Enabled(3));
    EXPECT_EQ(service.RemainingUses().Value(), 3);
    EXPECT_EQ(platform::Preferences::Current().GetInt(GoButtonRvOptionService::InitializedKey, 0), 1);
    EXPECT_EQ(SavedUses(), 3);
}

TEST_F(GoButtonRvOptionTest, ARestartDuringTheCoolDownKeepsItCappedUntilTheSavedInstant) {
    Start();
    Publish(Enabled(1, 2.0f));
    service_->RecordRvUsed();
    service_.reset();
    GoButtonRvOptionService& again = Start();
    // Publishing the same settings again must not refill the uses while the saved cool-down is
    // running.
    Publish(Enabled(1, 2.0f));
    EXPECT_EQ(again.RemainingUses().Value(), 0);
    EXPECT_TRUE(again.IsCapped().Value());
    EXPECT_NEAR(again.CappingTimer().RemainingTime().TotalHours(), 2.0, 1e-6);
    clock_->Advance(platform::TimeSpan::FromHours(2));
    loop_.RunFor(1.1);
    EXPECT_EQ(again.RemainingUses().Value(), 1);
}

TEST_F(GoButtonRvOptionTest, AnUnreadableSavedInstantCountsAsLongPast) {
    // These values are written before Start because the service reads them when it begins. With no
    // uses left and no readable expiry, it treats the cool-down as over and returns to its default
    // of 8.
    platform::Preferences::Current().SetInt(GoButtonRvOptionService::InitializedKey, 1);
    platform::Preferences::Current().SetInt(GoButtonRvOptionService::RemainingUsesKey, 0);
    platform::Preferences::Current().SetString(GoButtonRvOptionService::CooldownExpiryKey, "31/01/2026");
    GoButtonRvOptionService& service = Start();
    EXPECT_EQ(service.RemainingUses().Value(), 8);
    EXPECT_FALSE(service.IsCapped().Value());
}

}  // namespace
}  // namespace hw::events

/*
 * Checks how energy is spent, grows back and catches up after time away. The clock and the frame
 * loop are moved separately: the clock gives the time that is stored and compared, the loop ticks
 * the running timer. State passes between controllers through the stored count and time stamp, so
 * a test that wants a saved state writes it before Start(), and one that checks saving reads the
 * store afterwards or starts a second controller.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/house/HouseIndexContainer.h"
#include "core/time/ITimeProvider.h"
#include "platform/engine/Application.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "progression/EnergyController.h"

namespace hw::progression {
namespace {

using platform::DateTime;
using platform::Preferences;
using platform::TimeSpan;

// A UTC clock the test moves by hand.
class FakeClock final : public core::ITimeProvider {
  public:
    DateTime now = DateTime::FromParts(2026, 3, 1, 12, 0, 0, 0, platform::DateTimeKind::Utc);
    DateTime UtcNow() override { return now; }
    void Advance(double seconds) { now = now.AddSeconds(seconds); }
};

class EnergyTest : public ::testing::Test {
  protected:
    // The store and the house index are shared by the whole process, so each test begins with both
    // fresh, and the destructor clears them for the next.
    EnergyTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        core::HouseIndexContainer::ResetForTests();
    }
    ~EnergyTest() override {
        core::HouseIndexContainer::ResetForTests();
        Preferences::SetCurrent(nullptr);
    }

    // A controller of 60-second cycles up to 32, unless configs say otherwise.
    std::unique_ptr<EnergyController> Start(std::vector<EnergyConfigData> configs = {{60, 1, 32}}) {
        auto energy = std::make_unique<EnergyController>();
        energy->energyConfigs = std::move(configs);
        // Subscribed before Setup(), so an update sent during Setup() is recorded too. Controllers
        // started later in the same test add to the same list.
        energy->OnTimerUpdate()
            .Subscribe([this](const auto& update) { timers_.push_back(update); })
            .AddTo(subs_);
        energy->Setup(clock_);
        return energy;
    }
    // One real second passes, on the clock and on the frame loop that ticks regeneration.
    void PassSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The clock moves before the tick, so the tick already sees the new time. Steps of one
            // second keep the two together.
            clock_->Advance(1);
            loop_.Tick(1.0);
        }
    }
    void Save(std::int32_t count, std::optional<std::string> stamp) {
        Preferences::Current().SetInt("EnergyCount", count);
        // Without a stamp the key stays absent, which is a different case from an unreadable text.
        if (stamp) Preferences::Current().SetString("EnergyLastUpdateUtc", *stamp);
    }
    // A negative number gives a stamp in the past, a positive one in the future.
    std::string Stamp(double secondsFromNow) const {
        return clock_->now.AddSeconds(secondsFromNow).ToIsoString();
    }

    platform::FrameLoop loop_;
    std::shared_ptr<FakeClock> clock_ = std::make_shared<FakeClock>();
    std::vector<EnergyController::TimerUpdate> timers_;
    // Declared after timers_, so it is destroyed first and the subscriptions end before the list
    // they write to.
    platform::CompositeDisposable subs_;
};

TEST_F(EnergyTest, AFirstStartIsFullWithoutATimer) {
    auto energy = Start();
    EXPECT_EQ(energy->Energy().Value(), 32);
    EXPECT_FALSE(energy->IsRegenerating());
    EXPECT_TRUE(timers_.empty());
}

// One saved state and what a start makes of it. A raw stamp wins over the relative one; with
// neither, only the count is saved.
struct CatchUpCase {
    const char* name;
    std::int32_t saved;
    std::optional<double> stampSecondsFromNow;  // nullopt: no stamp saved
    const char* rawStamp;                       // used when set
    std::int32_t expectedEnergy;
    std::optional<double> expectedRemaining;  // nullopt: full, no timer
    EnergyConfigData config = {60, 1, 32};
};

class EnergyCatchUpTest : public EnergyTest, public ::testing::WithParamInterface<CatchUpCase> {};

// With 27 saved 150 seconds ago and cycles of 60, two whole cycles bring the energy to 29; the
// third has run for 30 seconds, so 30 remain.
TEST_P(EnergyCatchUpTest, CreditsTheWholeCyclesSinceTheSaveWithinBounds) {
    const CatchUpCase& c = GetParam();
    if (c.rawStamp) {
        Save(c.saved, c.rawStamp);
    } else if (c.stampSecondsFromNow) {
        Save(c.saved, Stamp(*c.stampSecondsFromNow));
    } else {
        Save(c.saved, std::nullopt);
    }
    auto energy = Start({c.config});
    EXPECT_EQ(energy->Energy().Value(), c.expectedEnergy);
    EXPECT_EQ(energy->IsRegenerating(), c.expectedRemaining.has_value());
    if (c.expectedRemaining) {
        // The remaining time passes through text and floating point, so it is compared with a
        // small tolerance.
        EXPECT_NEAR(energy->RechargeTimer()->RemainingTime().TotalSeconds(), *c.expectedRemaining, 1e-3);
    }
}

// A double, because a hundred of these years make 3,153,600,000 seconds, more than a 32-bit int
// holds.
constexpr double kYear = 365.0 * 24 * 3600;

// Without a usable stamp one second counts as passed, so 59 of 60 remain. A year is a whole number
// of minutes, so a stamp a year and 30 seconds ahead leaves 30 seconds plus one cycle, 90 in all.
// A negative count starts from 0: after 150 seconds it stands at 2, and after 600 at 10 with a new
// cycle just begun.
INSTANTIATE_TEST_SUITE_P(
    SavedStates, EnergyCatchUpTest,
    ::testing::Values(
        CatchUpCase{"TwoCyclesAndAHalfAgo", 27, -150, nullptr, 29, 30.0},
        CatchUpCase{"LongAgoFillsUpToTheMaximum", 27, -600, nullptr, 32, std::nullopt},
        CatchUpCase{"NoStampCountsAsOneSecondAgo", 27, std::nullopt, nullptr, 27, 59.0},
        CatchUpCase{"UnreadableStampCountsAsOneSecondAgo", 27, std::nullopt, "yesterday", 27, 59.0},
        // The clock was set back after the save: nothing is credited and the wait stays under two cycles.
        CatchUpCase{"StampInTheFuture", 27, 100, nullptr, 27, 100.0},
        CatchUpCase{"StampAYearInTheFuture", 27, kYear + 30, nullptr, 27, 90.0},
        // More cycles than a 32-bit count holds must not wrap the sum into a negative energy.
        CatchUpCase{"CenturyGapOverTinyCycles", 0, -100 * kYear, nullptr, 32, std::nullopt, {0.5f, 1000, 32}},
        CatchUpCase{"ASavedValueAboveTheMaximumStays", 40, std::nullopt, nullptr, 40, std::nullopt},
        // Spending never goes below zero: a negative stored count recharges from 0.
        CatchUpCase{"ANegativeSavedValueCountsAsEmpty", -5, -150, nullptr, 2, 30.0},
        CatchUpCase{"TheLowestSavedValueCountsAsEmpty", INT_MIN, -600, nullptr, 10, 60.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnergyTest, SpendingStartsACycleThatAddsOneUnitAfterItsRealTime) {
    auto energy = Start();
    ASSERT_TRUE(energy->TryContinueStory({}, false));
    // Continuing a story costs 5 here, from 32 to 27.
    EXPECT_EQ(energy->Energy().Value(), 27);
    ASSERT_TRUE(energy->IsRegenerating());
    // The spend itself sends exactly one update, with the whole cycle still to run.
    ASSERT_EQ(timers_.size(), 1u);
    EXPECT_EQ(timers_.back(), (EnergyController::TimerUpdate{TimeSpan::FromSeconds(60), false}));

    // After 58 seconds two are left, so nothing is credited yet.
    PassSeconds(58);
    EXPECT_EQ(energy->Energy().Value(), 27);
    PassSeconds(1);  // at most one second left: the cycle completes and is saved
    EXPECT_EQ(energy->Energy().Value(), 28);
    EXPECT_EQ(Preferences::Current().GetInt("EnergyCount"), 28);
    // The stamp moves to the moment of completion, because that is where the next cycle starts.
    EXPECT_EQ(Preferences::Current().GetString("EnergyLastUpdateUtc"), clock_->now.ToIsoString());
    EXPECT_NEAR(energy->RechargeTimer()->RemainingTime().TotalSeconds(), 60, 1e-3);
}

TEST_F(EnergyTest, PauseSavesAndResumeCreditsTheTimeAway) {
    auto energy = Start();
    ASSERT_TRUE(energy->TrySpendEnergy(10, {}, false, {}, true));
    platform::Application::SendPause(true);
    EXPECT_EQ(Preferences::Current().GetInt("EnergyCount"), 22);
    EXPECT_EQ(Preferences::Current().GetString("EnergyLastUpdateUtc"), clock_->now.ToIsoString());

    // Only the clock moves and the loop does not tick, so the credit must come from the saved
    // stamp: 150 seconds give two cycles, from 22 to 24, with 30 seconds of the third left.
    clock_->Advance(150);  // closed for two and a half cycles
    platform::Application::SendPause(false);
    EXPECT_EQ(energy->Energy().Value(), 24);
    EXPECT_NEAR(energy->RechargeTimer()->RemainingTime().TotalSeconds(), 30, 1e-3);
}

TEST_F(EnergyTest, AResumeWithoutAPauseKeepsTheEnergySpentSince) {
    auto energy = Start();
    ASSERT_TRUE(energy->TrySpendEnergy(10, {}, false, {}, true));
    platform::Application::SendPause(false);  // no pause saved a state to catch up from
    // A value of 32 here would mean that the resume had brought back the state from before the
    // spend.
    EXPECT_EQ(energy->Energy().Value(), 22);
}

// A spend is in the store at once (the store's own save takes it to disk), with the start of the cycle
// that runs, so a game killed afterwards neither refunds it nor loses the part of the cycle already run.
TEST_F(EnergyTest, ASpendIsStoredAtOnceWithTheRunningCyclesStart) {
    auto energy = Start();
    const std::string start = clock_->now.ToIsoString();
    ASSERT_TRUE(energy->TryContinueStory({}, false));
    EXPECT_EQ(Preferences::Current().GetInt("EnergyCount"), 27);
    EXPECT_EQ(Preferences::Current().GetString("EnergyLastUpdateUtc"), start);
    // The second spend falls 20 seconds into the cycle. It must keep the old start, as a stamp of
    // now would throw those 20 seconds away.
    PassSeconds(20);
    ASSERT_TRUE(energy->TryContinueStory({}, false));
    EXPECT_EQ(Preferences::Current().GetInt("EnergyCount"), 22);
    EXPECT_EQ(Preferences::Current().GetString("EnergyLastUpdateUtc"), start);

    // The first controller is still alive and was sent neither pause nor quit, so the new one can
    // only know what the spends stored. Of the 60 seconds, 20 have run and 40 remain.
    auto restarted = Start();
    EXPECT_EQ(restarted->Energy().Value(), 22);
    EXPECT_NEAR(restarted->RechargeTimer()->RemainingTime().TotalSeconds(), 40, 1e-3);
}

TEST_F(EnergyTest, AClockSetBackWhileRunningRestartsTheCycleInsteadOfWaitingForIt) {
    auto energy = Start();
    ASSERT_TRUE(energy->TryContinueStory({}, false));
    PassSeconds(10);
    clock_->Advance(-24 * 3600.0);
    // A tick with no further clock movement lets the controller notice the jump. Waiting for the
    // old end of the cycle would take a day longer.
    loop_.Tick(1.0);
    EXPECT_LE(energy->RechargeTimer()->RemainingTime().TotalSeconds(), 60);
    PassSeconds(60);
    EXPECT_EQ(energy->Energy().Value(), 28);
}

TEST_F(EnergyTest, SpendingFailsUnchangedForNegativeOrTooLargeAmounts) {
    auto energy = Start();
    std::vector<EnergyChangedEvent> events;
    energy->OnEnergyChanged()
        .Subscribe([&](const EnergyChangedEvent& e) { events.push_back(e); })
        .AddTo(subs_);
    // Both refused amounts, one below zero and one more than the 32 available, must leave the
    // value alone and send no event.
    EXPECT_FALSE(energy->TrySpendEnergy(-1, {}, false, {}, false));
    EXPECT_FALSE(energy->TrySpendEnergy(33, {}, false, {}, false));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(energy->Energy().Value(), 32);

    // Zero is a valid amount: it succeeds and is reported as a change of 0.
    EXPECT_TRUE(energy->TrySpendEnergy(0, {}, false, {}, false));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events.back().DeltaEnergy, 0);

    energy->ToggleFreeStory(true);
    // Free stories do not cover this call, which still takes all 32 and leaves 0 for the check
    // that follows.
    ASSERT_TRUE(energy->TrySpendEnergy(32, {}, false, {}, true));
    EXPECT_TRUE(energy->TryContinueStory({}, false)) << "free stories cost nothing, even at 0";
    EXPECT_EQ(energy->Energy().Value(), 0);
}

TEST_F(EnergyTest, ARewardAboveTheMaximumStopsRegenerationAndSurvivesARestart) {
    auto energy = Start();
    ASSERT_TRUE(energy->TrySpendEnergy(2, {}, false, {}, true));
    // A reward is not cut at the maximum: 30 + 20 gives 50 of 32. With nothing left to regenerate,
    // the timer reports zero and finished.
    energy->AddEnergy(20, {}, false);
    EXPECT_EQ(energy->Energy().Value(), 50);
    EXPECT_FALSE(energy->IsRegenerating());
    EXPECT_EQ(timers_.back(), (EnergyController::TimerUpdate{TimeSpan::Zero(), true}));
    // Adding zero or a negative amount changes nothing, so neither call can be used to spend.
    energy->AddEnergy(0, {}, false);
    energy->AddEnergyImmediately(-3);
    EXPECT_EQ(energy->Energy().Value(), 50);

    platform::Application::SendQuit();
    // No cycle runs above the maximum, so there is no start to store.
    EXPECT_FALSE(Preferences::Current().HasKey("EnergyLastUpdateUtc"));
    energy.reset();
    EXPECT_EQ(Start()->Energy().Value(), 50);
}

TEST_F(EnergyTest, ANewHouseRefillsToItsMaximumOnlyWhenBelowTheCurrentOne) {
    const std::vector<EnergyConfigData> configs = {{60, 1, 32}, {60, 1, 40}};
    auto full = Start(configs);
    // House 1 selects the second configuration, but the controller takes it up only when a refill
    // happens.
    Preferences::Current().SetInt("HouseId", 1);
    full->ResetToMaxEnergy();
    EXPECT_EQ(full->Energy().Value(), 32);
    EXPECT_EQ(full->MaxEnergy(), 32) << "a full refill keeps the configuration in force";

    // Leaves 10, below the current maximum of 32, so this time the refill goes to 40 and the new
    // configuration comes into force.
    ASSERT_TRUE(full->TrySpendEnergy(22, {}, false, {}, true));
    full->ResetToMaxEnergy();
    EXPECT_EQ(full->Energy().Value(), 40);
    EXPECT_EQ(full->MaxEnergy(), 40);
    EXPECT_FALSE(full->IsRegenerating());
    EXPECT_EQ(Preferences::Current().GetInt("EnergyCount"), 40);
}

}  // namespace
}  // namespace hw::progression

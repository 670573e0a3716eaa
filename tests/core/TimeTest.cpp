/*
 * Game time is tested from the clock upwards: a controllable clock over a virtual device clock, a
 * timer that reads a provider, unit conversions, the text formatters and the packed form of UTC
 * ticks. No test waits for real time; the clock moves through Advance or by setting a provider's
 * field. CheatTimeProvider is shared by the whole process, so its fixture has to switch the cheats
 * off again after each test. The formatters build on each other through fallbacks, and the
 * localized one needs a string table on disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/time/BetterTimeSpan.h"
#include "core/time/CheatTimeProvider.h"
#include "core/time/DaysTimerFormatter.h"
#include "core/time/HmsTimerFormatter.h"
#include "core/time/LocalizedTimerFormatter.h"
#include "core/time/PackedUtcTicks.h"
#include "core/time/TimeConverter.h"
#include "core/time/TimeProviderRegistry.h"
#include "core/time/Timer.h"
#include "platform/engine/ContentPaths.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Json.h"
#include "platform/ui/LocalizationSettings.h"

using namespace hw::core;
using namespace hw::platform;

namespace {

const DateTime kStart = DateTime::FromParts(2026, 3, 1, 12, 0, 0);

TimeSpan Seconds(double s) {
    return TimeSpan::FromSeconds(s);
}

// The game clock over a device clock that moves only when the test advances it.
class GameClockTest : public ::testing::Test {
  protected:
    // The members are already built when this body runs. The elapsed source is removed before the
    // clock becomes current, so the clock stands still from its first use.
    GameClockTest() {
        device_->SetElapsedSource(nullptr);
        DeviceClock::SetCurrent(device_);
    }
    // clock_ refers to the one shared instance, so an offset, speed or pause left active here
    // would carry over into the next test.
    ~GameClockTest() override {
        clock_.DeactivateCheats();
        DeviceClock::SetCurrent(nullptr);
    }
    DateTime Real() const { return device_->UtcNow(); }

    // A cheat speed is also written to the frame loop's time scale, which the tests read back from
    // this loop.
    FrameLoop loop_;
    std::shared_ptr<VirtualDeviceClock> device_ = std::make_shared<VirtualDeviceClock>(kStart);
    CheatTimeProvider& clock_ = *CheatTimeProvider::Instance();
};

TEST_F(GameClockTest, OffModePassesTheDeviceClockThroughAndIgnoresEveryControl) {
    // The registry returns the very object that the tests steer, so code that asks for the
    // provider sees every change made through clock_.
    EXPECT_EQ(TimeProviderRegistry::Provider().get(), &clock_);
    clock_.SetTimeOffset(TimeSpan::FromDays(2));
    clock_.SetTimeScale(5);
    clock_.SetPaused(true);
    clock_.ResetTimeState();
    device_->Advance(Seconds(30));
    EXPECT_EQ(TimeProviderRegistry::Provider()->UtcNow(), Real());
    EXPECT_EQ(TimeProviderRegistry::Provider()->UtcNow().Kind(), DateTimeKind::Utc);
    // The speed of 5 asked for above never reached the engine, as controls are dropped while the
    // cheats are off.
    EXPECT_EQ(loop_.TimeScale(), 1.f);
}

TEST_F(GameClockTest, OffsetThenSpeedRunFromTheShiftedInstant) {
    clock_.ActivateCheats();
    device_->Advance(Seconds(3));
    EXPECT_EQ(clock_.UtcNow(), Real());

    // The offset is measured from the device clock at this moment, so the three seconds that have
    // already passed are not added again.
    clock_.SetTimeOffset(TimeSpan::FromDays(2));
    EXPECT_EQ(clock_.UtcNow(), Real() + TimeSpan::FromDays(2));

    // A new speed counts from the instant currently shown: the two days stay, and the next 5 s of
    // device time become 50 s.
    clock_.SetTimeScale(10);
    EXPECT_EQ(loop_.TimeScale(), 10.f);
    const DateTime before = clock_.UtcNow();
    device_->Advance(Seconds(5));
    EXPECT_EQ(clock_.UtcNow() - before, Seconds(50));
}

TEST_F(GameClockTest, ANewOffsetDropsWhatTheSpeedHadGained) {
    clock_.ActivateCheats();
    clock_.SetTimeScale(10);
    device_->Advance(Seconds(10));
    // Ten device seconds at speed 10 are 100 game seconds, 90 more than the device clock has
    // moved. The next offset replaces that lead instead of adding to it.
    EXPECT_EQ(clock_.UtcNow(), Real() + Seconds(90));
    clock_.SetTimeOffset(TimeSpan::FromHours(1));
    EXPECT_EQ(clock_.UtcNow(), Real() + TimeSpan::FromHours(1));
}

TEST_F(GameClockTest, AFreezeHoldsTheInstantAndIsCaughtUpWhenItEnds) {
    clock_.ActivateCheats();
    clock_.SetTimeScale(2);
    // The pause has to hold the value read here. Reading again halfway through must not use up the
    // waiting time, because all of it is credited at the end: 120 s at speed 2 gives 240 s.
    const DateTime frozen = clock_.UtcNow();
    clock_.SetPaused(true);
    device_->Advance(Seconds(60));
    EXPECT_EQ(clock_.UtcNow(), frozen);
    device_->Advance(Seconds(60));
    EXPECT_EQ(clock_.UtcNow(), frozen);
    clock_.SetPaused(false);
    EXPECT_EQ(clock_.UtcNow(), frozen + Seconds(240));
}

TEST_F(GameClockTest, ZeroSpeedFreezesLikeAPauseAndDeactivationRestoresTheEngineScale) {
    clock_.ActivateCheats();
    clock_.SetTimeScale(0);
    EXPECT_EQ(loop_.TimeScale(), 0.f);
    const DateTime frozen = clock_.UtcNow();
    device_->Advance(Seconds(60));
    EXPECT_EQ(clock_.UtcNow(), frozen);

    // Deactivating also discards the time held back by the freeze: the clock is back on the device
    // clock, not behind it.
    clock_.DeactivateCheats();
    EXPECT_EQ(loop_.TimeScale(), 1.f);
    EXPECT_EQ(clock_.UtcNow(), Real());
    // A new activation starts over from the real clock with every control reset.
    clock_.ActivateCheats();
    device_->Advance(Seconds(1));
    EXPECT_EQ(clock_.UtcNow(), Real());
}

TEST_F(GameClockTest, EachReadingAdvancesByWholeMillisecondsRoundedHalfAwayFromZero) {
    clock_.ActivateCheats();
    // A tick is 100 ns, so 4,000 ticks are 0.4 ms and round to 0, while 15,000 ticks are 1.5 ms, a
    // half that rounds up to 2 ms.
    const DateTime start = clock_.UtcNow();
    device_->Advance(TimeSpan(4'000));  // 0.4 ms: lost to the rounding
    EXPECT_EQ(clock_.UtcNow(), start);
    device_->Advance(TimeSpan(15'000));  // 1.5 ms
    EXPECT_EQ(clock_.UtcNow(), start + TimeSpan::FromMilliseconds(2));
}

// A clock the test sets by hand.
struct ManualProvider : ITimeProvider {
    DateTime now = kStart;
    DateTime UtcNow() override { return now; }
};

class TimerTest : public ::testing::Test {
  protected:
    std::shared_ptr<ManualProvider> provider_ = std::make_shared<ManualProvider>();
    // Members are built in the order they are declared, so provider_ has to stay above this line;
    // otherwise the timer would be handed an empty pointer, which its constructor refuses.
    Timer timer_{provider_};
};

TEST_F(TimerTest, ExpiryAndRemainingTimeAgainstTheClock) {
    // A timer that was never set counts as expired and has nothing left.
    EXPECT_TRUE(timer_.IsExpired());
    EXPECT_EQ(timer_.RemainingTime(), TimeSpan::Zero());

    timer_.SetRemainingTime(Seconds(90));
    EXPECT_EQ(timer_.ExpiryUtc(), kStart + Seconds(90));
    EXPECT_EQ(timer_.ExpiryUtc().Kind(), DateTimeKind::Utc);
    EXPECT_FALSE(timer_.IsExpired());

    // The end belongs to the expired side: one tick before it the timer still runs, at the exact
    // instant it has expired, and after it the remaining time stays at zero and does not go
    // negative.
    provider_->now = kStart + Seconds(90) - TimeSpan(1);
    EXPECT_FALSE(timer_.IsExpired());
    EXPECT_EQ(timer_.RemainingTime(), TimeSpan(1));
    provider_->now = kStart + Seconds(90);
    EXPECT_TRUE(timer_.IsExpired());
    EXPECT_EQ(timer_.RemainingTime(), TimeSpan::Zero());
    provider_->now = kStart + Seconds(200);
    EXPECT_EQ(timer_.RemainingTime(), TimeSpan::Zero());
}

TEST_F(TimerTest, ExpiryIsMarkedUtcWithoutConversion) {
    // This value has the ticks of kStart but is labelled as local time, three hours ahead. A real
    // conversion would move the ticks; the timer keeps them and changes only the label.
    const DateTime local(kStart.Ticks(), DateTimeKind::Local, TimeSpan::FromHours(3).Ticks());
    timer_.SetExpiryUtc(local);
    EXPECT_EQ(timer_.ExpiryUtc().Ticks(), kStart.Ticks());
    EXPECT_EQ(timer_.ExpiryUtc().Kind(), DateTimeKind::Utc);
}

TEST_F(TimerTest, RefusesAMissingClock) {
    try {
        Timer timer(nullptr);
        FAIL() << "constructed without a clock";
    } catch (const std::invalid_argument& error) {
        // The message carries the name of the missing argument, so renaming it in the constructor
        // breaks this check.
        EXPECT_STREQ(error.what(), "timeProvider");
    }
}

TEST_F(TimerTest, WholeCyclesSinceAnInstant) {
    struct Case {
        TimeSpan sinceBeforeNow;  // negative: since lies in the future
        TimeSpan cycle;
        std::int32_t expected;
    };
    // Only completed cycles count: 2 h 59 min holds two full hours, 3 h exactly holds three. A
    // zero or negative cycle gives 0 instead of a division by zero, and so does a start in the
    // future.
    const std::vector<Case> cases = {
        {TimeSpan(2, 59, 0), TimeSpan::FromHours(1), 2},
        {TimeSpan(3, 0, 0), TimeSpan::FromHours(1), 3},
        {TimeSpan(0, 59, 59), TimeSpan::FromHours(1), 0},
        {TimeSpan(5, 0, 0), TimeSpan::Zero(), 0},
        {TimeSpan(5, 0, 0), -TimeSpan::FromHours(1), 0},
        {TimeSpan::Zero(), TimeSpan::FromSeconds(1), 0},
        {-TimeSpan::FromHours(2), TimeSpan::FromSeconds(1), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(timer_.CalculateExpiredCountSince(kStart - c.sinceBeforeNow, c.cycle), c.expected)
            << c.sinceBeforeNow.ToString() << " / " << c.cycle.ToString();
    }
    // More cycles than a count can hold: the most there can be, not a wrapped number.
    EXPECT_EQ(timer_.CalculateExpiredCountSince(DateTime::MinValue(), TimeSpan(1)),
              std::numeric_limits<std::int32_t>::max());
}

TEST(BetterTimeSpanTest, ConvertsByUnitRoundingToMilliseconds) {
    struct Case {
        double value;
        TimeUnit unit;
        TimeSpan expected;
    };
    // Scaled units round to whole milliseconds, halves away from zero: 0.0005 s is half a
    // millisecond and becomes 1 ms, and its negative becomes -1 ms. Ticks skip that step and are
    // cut toward zero, so 2.9 gives 2 and -2.9 gives -2. A unit outside the enum gives zero.
    const std::vector<Case> cases = {
        {1.5, TimeUnit::Minutes, Seconds(90)},
        {2, TimeUnit::Hours, TimeSpan(2, 0, 0)},
        {0.5, TimeUnit::Days, TimeSpan(12, 0, 0)},
        {1.5, TimeUnit::Milliseconds, TimeSpan::FromMilliseconds(2)},
        {0.0004, TimeUnit::Seconds, TimeSpan::Zero()},
        {0.0005, TimeUnit::Seconds, TimeSpan::FromMilliseconds(1)},
        {-0.0005, TimeUnit::Seconds, -TimeSpan::FromMilliseconds(1)},
        {3, TimeUnit::Ticks, TimeSpan(3)},
        {2.9, TimeUnit::Ticks, TimeSpan(2)},
        {-2.9, TimeUnit::Ticks, TimeSpan(-2)},
        {7, static_cast<TimeUnit>(9), TimeSpan::Zero()},
    };
    for (const Case& c : cases) {
        // The assignment goes through the implicit conversion to TimeSpan, which is where the unit
        // is applied.
        const TimeSpan span = BetterTimeSpan(c.value, c.unit);
        EXPECT_EQ(span, c.expected) << c.value << " unit " << static_cast<int>(c.unit);
    }
}

TEST(BetterTimeSpanTest, FromADurationAndAsStored) {
    // A duration is held in seconds: 90 s stays 90 and is not turned into 1.5 minutes.
    const BetterTimeSpan fromSpan = Seconds(90);
    EXPECT_EQ(fromSpan.value, 90);
    EXPECT_EQ(fromSpan.unit, TimeUnit::Seconds);

    BetterTimeSpan read;
    // The unit is stored as a number, and 1.5 with unit 1 reads as 90 s, so 1 stands for minutes.
    // Renumbering the enum would change the meaning of data already saved.
    ASSERT_TRUE(TryParse(R"({"value":1.5,"unit":1})", read));
    EXPECT_EQ(read.TimeSpan(), Seconds(90));
    BetterTimeSpan again;
    ASSERT_TRUE(TryParse(Dump(BetterTimeSpan(2, TimeUnit::Hours)), again));
    EXPECT_EQ(again.TimeSpan(), TimeSpan(2, 0, 0));
}

TEST(TimeConverterTest, ConvertsThroughWholeTicks) {
    EXPECT_DOUBLE_EQ(TimeConverter::Convert(1.5, TimeUnit::Minutes, TimeUnit::Seconds), 90);
    EXPECT_DOUBLE_EQ(TimeConverter::Convert(36, TimeUnit::Hours, TimeUnit::Days), 1.5);
    // Below one tick is lost on the way, but not when nothing needs converting.
    EXPECT_DOUBLE_EQ(TimeConverter::Convert(1e-8, TimeUnit::Seconds, TimeUnit::Milliseconds), 0);
    EXPECT_DOUBLE_EQ(TimeConverter::Convert(1e-8, TimeUnit::Seconds, TimeUnit::Seconds), 1e-8);
    // A day is 86,400 s of 10,000,000 ticks each.
    EXPECT_EQ(TimeConverter::ToTicks(1, TimeUnit::Days), 864'000'000'000);
    // Fractions are cut toward zero, so -1.99 becomes -1 where rounding down would give -2.
    EXPECT_EQ(TimeConverter::ToTicks(-1.99, TimeUnit::Ticks), -1);
    EXPECT_DOUBLE_EQ(TimeConverter::FromTicks(18'000'000'000, TimeUnit::Hours), 0.5);
    // An unknown unit gives 0 in both directions and throws nothing, so a bad value in data shows
    // up as an empty duration.
    const auto unknown = static_cast<TimeUnit>(6);
    EXPECT_EQ(TimeConverter::ToTicks(5, unknown), 0);
    EXPECT_DOUBLE_EQ(TimeConverter::FromTicks(5, unknown), 0);
    EXPECT_DOUBLE_EQ(TimeConverter::Convert(5, unknown, TimeUnit::Seconds), 0);
}

struct FormatCase {
    TimeSpan span;
    std::string expected;
};

TEST(TimerFormatterTest, HoursMinutesSeconds) {
    const HmsTimerFormatter formatter;
    // Hours take in whole days, so 26 h does not wrap to 2, and the two-digit format is a minimum
    // width that 123 simply exceeds. Seconds are cut, not rounded: 59.9 shows as 59.
    const std::vector<FormatCase> cases = {
        {TimeSpan::Zero(), "00:00:00"},
        {Seconds(59.9), "00:00:59"},
        {TimeSpan(26, 3, 4), "26:03:04"},
        {TimeSpan(123, 0, 5), "123:00:05"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(formatter.Format(c.span), c.expected) << c.span.ToString();

    HmsTimerFormatter custom;
    // The placeholders stand for hours, minutes and seconds in that order. A format may leave one
    // out, and its part is then dropped without rounding the others.
    custom.timeFormat = "{0}h {1:00}m";
    EXPECT_EQ(custom.Format(TimeSpan(1, 2, 3)), "1h 02m");
}

TEST(TimerFormatterTest, DaysRoundUpFromOneDayAndFallBackBelowIt) {
    const DaysTimerFormatter formatter;
    // Exactly one day is "1 day", and a single tick more already rounds up to "2 days". Under a
    // day the output is in hours, minutes and seconds even though no fallback has been set.
    const std::vector<FormatCase> cases = {
        {TimeSpan::FromDays(1), "1 day"},    {TimeSpan::FromDays(1) + TimeSpan(1), "2 days"},
        {TimeSpan::FromDays(2.5), "3 days"}, {TimeSpan(23, 59, 59), "23:59:59"},
        {TimeSpan::Zero(), "00:00:00"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(formatter.Format(c.span), c.expected) << c.span.ToString();

    DaysTimerFormatter withFallback;
    // A fallback that is set takes over the spans below one day; three days are still written by
    // the days formatter itself.
    auto fallback = std::make_shared<HmsTimerFormatter>();
    fallback->timeFormat = "{0}h{1}m";
    withFallback.fallbackFormatter = fallback;
    EXPECT_EQ(withFallback.Format(TimeSpan(5, 6, 0)), "5h6m");
    EXPECT_EQ(withFallback.Format(TimeSpan::FromDays(3)), "3 days");
}

TEST(TimerFormatterTest, ExpiredTextIsTheAssetsOwn) {
    HmsTimerFormatter formatter;
    EXPECT_EQ(formatter.GetExpiredText(), "00:00:00");
    // Reading from JSON changes just the fields that are present, so timeFormat keeps its default.
    ASSERT_TRUE(TryParse(R"({"expiredText":"Ready!"})", formatter));
    EXPECT_EQ(formatter.GetExpiredText(), "Ready!");
    EXPECT_EQ(formatter.timeFormat, "{0:00}:{1:00}:{2:00}");
}

// The localized parts come from a string table written for the test.
class LocalizedTimerFormatterTest : public ::testing::Test {
  protected:
    LocalizedTimerFormatterTest() {
        // The content root already points at dir_, as members are built before this body. The
        // table is written first and the settings are reset after it, so nothing cached from an
        // earlier test hides the new file.
        std::filesystem::create_directories(dir_ / "localization" / "en");
        std::ofstream(dir_ / "localization" / "en" / "Timers.json")
            << R"({"h":"{0} h","m":"{0} min","s":"{0} s"})";
        LocalizationSettings::Instance().Reset();
        formatter_.localizedTimerStringHours.SetReference("Timers", "h");
        formatter_.localizedTimerStringMinutes.SetReference("Timers", "m");
        formatter_.localizedTimerStringSeconds.SetReference("Timers", "s");
    }
    // This body runs before root_ is destroyed, so the settings are reset and the folder is
    // deleted while the content root still points there.
    ~LocalizedTimerFormatterTest() override {
        LocalizationSettings::Instance().Reset();
        std::filesystem::remove_all(dir_);
    }

    // The process id and the object's address keep test processes that run at the same time out of
    // each other's folder. It must be declared before root_, which is built from it.
    std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("hw-timers-" + std::to_string(::getpid()) + "-" +
                                                  std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    ScopedContentRoot root_{dir_};
    LocalizedTimerFormatter formatter_;
};

TEST_F(LocalizedTimerFormatterTest, WritesTheNonZeroPartsBelowADay) {
    // Parts that are zero are left out, so 1 h 0 min 5 s has no minutes, but a span of zero still
    // writes its seconds to avoid an empty text. From 24 h on the fallback takes over, in the
    // plain clock form if none is set.
    const std::vector<FormatCase> cases = {
        {TimeSpan::Zero(), "0 s"},
        {TimeSpan(1, 0, 5), "1 h 5 s"},
        {TimeSpan(2, 0, 0), "2 h"},
        {TimeSpan(0, 3, 0), "3 min"},
        {TimeSpan(23, 59, 59), "23 h 59 min 59 s"},
        {TimeSpan(24, 0, 0), "24:00:00"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(formatter_.Format(c.span), c.expected) << c.span.ToString();

    // With a days fallback, 1.5 days rounds up to "2 days", while shorter spans keep their
    // localized parts.
    formatter_.fallbackFormatter = std::make_shared<DaysTimerFormatter>();
    EXPECT_EQ(formatter_.Format(TimeSpan::FromDays(1.5)), "2 days");
    EXPECT_EQ(formatter_.Format(TimeSpan(1, 1, 0)), "1 h 1 min");
}

TEST(PackedUtcTicksTest, TheUtcFlagIsBit62AndReadingDropsIt) {
    const std::int64_t ticks = DateTime::FromParts(2026, 1, 5, 9, 0, 0).Ticks();
    const std::string text = PackedUtcTicks::Pack(ticks);
    // The largest date is about 3.2e18 ticks, below 2^62 at about 4.6e18, so the flag never
    // overlaps the ticks and the packed number stays positive.
    EXPECT_EQ(std::stoll(text), ticks | (std::int64_t{1} << 62));
    EXPECT_EQ(PackedUtcTicks::Unpack(text), ticks);
    // The whole text has to be a number: "12ab" is refused and not read as 12.
    EXPECT_FALSE(PackedUtcTicks::Unpack("12ab"));
    EXPECT_FALSE(PackedUtcTicks::Unpack(""));
    // UnpackDate also checks the range, so one tick past the last possible date gives no result.
    EXPECT_FALSE(PackedUtcTicks::UnpackDate(std::to_string(DateTime::kMaxTicks + 1)));
}

}  // namespace

/*
 * Pins down date arithmetic and ISO text, the rounding of time spans, a virtual clock driven by a
 * frame loop, and seeded random numbers. Dates and spans are compared as ticks of 100 ns, counted
 * from the start of year 1.
 */
#include "platform/runtime/DateTime.h"

#include <gtest/gtest.h>

#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Random.h"

using namespace hw::platform;

TEST(DateTime, TicksCountFromYearOne) {
    EXPECT_EQ(DateTime::FromParts(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1).Ticks(), DateTime::kUnixEpochTicks);
    DateTime d = DateTime::FromParts(2024, 2, 29, 23, 59, 58, 123);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Hour(), 23);
    EXPECT_EQ(d.Millisecond(), 123);
    // 31 days of January plus 29 of February.
    EXPECT_EQ(d.DayOfYear(), 60);
    EXPECT_EQ(DateTime::FromParts(2026, 12, 27).DayOfWeek(), 0);  // a Sunday
    EXPECT_EQ(DateTime::FromParts(2023, 2, 29).Ticks(), 0);       // no such day
}

TEST(DateTime, IsoTextRoundTrips) {
    // 1234567 ticks are 0.1234567 s, which fills all seven fraction digits of the text.
    DateTime utc = DateTime::FromParts(2026, 12, 27, 14, 20, 28, 0).AddTicks(1234567);
    EXPECT_EQ(utc.ToIsoString(), "2026-12-27T14:20:28.1234567Z");
    auto back = DateTime::ParseIso(utc.ToIsoString());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Ticks(), utc.Ticks());
    EXPECT_EQ(back->Kind(), DateTimeKind::Utc);

    // 14:20:28 less 5 h 30 min is 08:50:28; the offset goes into the text, so the instant can be
    // recovered.
    DateTime local = utc.ToLocalTime(TimeSpan::FromHours(-5.5));
    EXPECT_EQ(local.ToIsoString(), "2026-12-27T08:50:28.1234567-05:30");
    auto asUtc = DateTime::ParseIso(local.ToIsoString());
    ASSERT_TRUE(asUtc);
    EXPECT_EQ(asUtc->Ticks(), utc.Ticks());
    // With true the parsed value keeps its written offset; the call above without it came back as
    // UTC.
    auto kept = DateTime::ParseIso(local.ToIsoString(), true);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->ToIsoString(), local.ToIsoString());

    // This value's text ends with neither Z nor an offset.
    EXPECT_EQ(DateTime::MinValue().ToIsoString(), "0001-01-01T00:00:00.0000000");
    EXPECT_TRUE(DateTime::ParseIso("2026-01-02T03:04:05Z"));
    EXPECT_TRUE(DateTime::ParseIso("2026-01-02T03:04:05.5Z"));
    for (const char* bad :
         {"", "2026-13-01T00:00:00Z", "2026-01-01T00:00:00X", "yesterday", "2026-01-01T00:00:00+25:00"})
        EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
    EXPECT_EQ(DateTime::ParseDate("2026-03-04")->ToDateString(), "2026-03-04");
    EXPECT_FALSE(DateTime::ParseDate("2026-3-4"));
}

TEST(DateTime, SpansRoundToMillisecondsAndClamp) {
    // 1000.49 ms rounds down to 1000 ms, while 1000.5 ms below rounds up to 1001 ms, or 10,010,000
    // ticks.
    EXPECT_EQ(TimeSpan::FromSeconds(1.00049).Ticks(), 10'000'000);
    EXPECT_EQ(TimeSpan::FromSeconds(1.0005).Ticks(), 10'010'000);
    EXPECT_EQ(TimeSpan::FromSeconds(-1.5).Ticks(), -15'000'000);
    EXPECT_EQ(TimeSpan(25, 0, 0).Days(), 1);
    EXPECT_EQ(TimeSpan(25, 0, 0).Hours(), 1);
    // Stepping outside the supported range stops at its end instead of wrapping.
    EXPECT_EQ(DateTime::MinValue().AddDays(-1).Ticks(), 0);
    EXPECT_EQ(DateTime::MaxValue().AddDays(1).Ticks(), DateTime::kMaxTicks);
}

TEST(DeviceClock, VirtualClockFollowsTheFrameLoop) {
    FrameLoop loop;
    DateTime start = *DateTime::ParseIso("2026-01-01T00:00:00Z");
    VirtualDeviceClock clock(start, TimeSpan::FromHours(2));
    // Twenty frames of 0.5 s; that step is exact in binary, so the sum can be compared with plain
    // equality.
    loop.RunFor(10.0, 0.5f);
    EXPECT_EQ((clock.UtcNow() - start).TotalSeconds(), 10.0);
    EXPECT_EQ(clock.LocalNow().Hour(), 2);
    clock.Advance(TimeSpan::FromHours(1));
    EXPECT_EQ((clock.UtcNow() - start).TotalSeconds(), 3610.0);
}

TEST(Random, SeededSequencesRepeat) {
    SeededRandom a(42), b(42), c(43);
    // Single draws from ten values may well coincide, so one difference in 100 is enough.
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int va = a.Next(10);
        EXPECT_EQ(va, b.Next(10));
        EXPECT_GE(va, 0);
        EXPECT_LT(va, 10);
        differs |= va != c.Next(10);
    }
    EXPECT_TRUE(differs);
    // An empty range yields its lower bound.
    EXPECT_EQ(a.Next(0), 0);
    EXPECT_EQ(a.Next(5, 5), 5);
    Random::InitState(7);
    int first = Random::Range(0, 1000);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000), first);
    for (int i = 0; i < 1000; ++i) {
        // The float range may return its upper bound; the integer range below never does.
        float f = Random::Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
        int n = Random::Range(3, 6);
        EXPECT_GE(n, 3);
        EXPECT_LT(n, 6);
    }
}

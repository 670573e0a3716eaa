/*
 * Time arithmetic on signed 64-bit counts of 100-ns ticks, split into a length of time and a point
 * on the calendar. Subtracting two DateTime values yields a TimeSpan, and adding a TimeSpan goes
 * through DateTime::Add. Both types are small values: arithmetic returns a new object and leaves
 * the operands alone. Calendar and clock fields are worked out from the tick count on request, so
 * ticks are the state that matters, with kind and offset saying how to read them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hw::platform {

// A signed duration in 100-ns ticks.
class TimeSpan {
  public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    // Explicit, so a bare integer can't silently become a duration of that many ticks.
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    // Parts needn't be in clock range, since they are simply summed: (0, 90, 0) gives
    // 54,000,000,000 ticks, which reads back as Hours() 1 and Minutes() 30. The 64-bit constants
    // make each product 64-bit.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    // Unit conversions round to whole milliseconds, as the game's clock always did.
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);

    constexpr std::int64_t Ticks() const { return ticks_; }
    // The whole-number parts truncate toward zero and share the sign of the span. Minus 90 minutes
    // gives Hours() -1 and Minutes() -30, not -2 and 30.
    constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>((ticks_ / kTicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks_ / kTicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks_ / kTicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((ticks_ / kTicksPerMillisecond) % 1000); }
    // The Total forms express the entire span in one unit, fraction included: 36 hours is
    // TotalDays() 1.5, while Days() is 1 and Hours() is 12.
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }
    constexpr TimeSpan Duration() const { return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_); }

    // "[-][d.]hh:mm:ss[.fffffff]", the constant ("c") form.
    std::string ToString() const;

    // Plain tick arithmetic with no clamping; the result must fit in 64 bits.
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks_ + b.ticks_); }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks_ - b.ticks_); }
    friend constexpr TimeSpan operator-(TimeSpan a) { return TimeSpan(-a.ticks_); }
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;
    friend constexpr bool operator==(TimeSpan a, TimeSpan b) = default;

  private:
    std::int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// An instant as 100-ns ticks from 0001-01-01T00:00:00, with a kind. Local instants carry the offset
// from UTC they were made with, so their text round-trips.
class DateTime {
  public:
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999LL;  // 9999-12-31T23:59:59.9999999
    // 1970-01-01T00:00:00 on this scale: 719,162 days after 0001-01-01, times kTicksPerDay.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;

    constexpr DateTime() = default;
    // Keeps the rule that a non-local value has a zero offset, whatever the caller passes. Ticks
    // are stored as given, without a range check.
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind, std::int64_t offsetTicks = 0)
        : ticks_(ticks), kind_(kind), offsetTicks_(kind == DateTimeKind::Local ? offsetTicks : 0) {}
    // From calendar fields; returns MinValue for an invalid date.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0, DateTimeKind kind = DateTimeKind::Utc);
    static DateTime FromUnixSeconds(double seconds);

    // Has the same ticks as a default-constructed DateTime, so the two compare equal. A MinValue
    // result from FromParts therefore looks the same as a real 0001-01-01.
    static constexpr DateTime MinValue() { return DateTime(0, DateTimeKind::Unspecified); }
    static constexpr DateTime MaxValue() { return DateTime(kMaxTicks, DateTimeKind::Unspecified); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    constexpr TimeSpan Offset() const { return TimeSpan(offsetTicks_); }
    int Year() const;
    int Month() const;
    int Day() const;
    // Clock fields come from the stored ticks without applying the offset, so a Local value
    // reports local wall time.
    int Hour() const { return static_cast<int>((ticks_ / TimeSpan::kTicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks_ / TimeSpan::kTicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks_ / TimeSpan::kTicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks_ / TimeSpan::kTicksPerMillisecond) % 1000); }
    int DayOfWeek() const {
        // Day 0, 0001-01-01, is a Monday, hence the + 1. For 1970-01-01 this is (719162 + 1) % 7 =
        // 4, a Thursday.
        return static_cast<int>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7);
    }  // 0 = Sunday
    int DayOfYear() const;
    // Midnight of the same day as the value itself counts it, with kind and offset kept.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay, kind_, offsetTicks_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }
    double ToUnixSeconds() const;

    DateTime Add(TimeSpan span) const;  // clamped to [MinValue, MaxValue]
    // Takes whole ticks, so it avoids the millisecond rounding of the variants below.
    DateTime AddTicks(std::int64_t ticks) const { return Add(TimeSpan(ticks)); }
    DateTime AddMilliseconds(double v) const { return Add(TimeSpan::FromMilliseconds(v)); }
    DateTime AddSeconds(double v) const { return Add(TimeSpan::FromSeconds(v)); }
    DateTime AddMinutes(double v) const { return Add(TimeSpan::FromMinutes(v)); }
    DateTime AddHours(double v) const { return Add(TimeSpan::FromHours(v)); }
    DateTime AddDays(double v) const { return Add(TimeSpan::FromDays(v)); }

    // Local <-> UTC with the given local offset (the device clock supplies it).
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime(TimeSpan localOffset) const;
    // Relabels without converting: the ticks stay put, so the clock reading is unchanged. Leaving
    // Local drops the offset, and turning a UTC value into Local gives it a zero offset.
    DateTime SpecifyKind(DateTimeKind kind) const { return DateTime(ticks_, kind, offsetTicks_); }

    // Round-trip text: "2026-12-27T14:20:28.0000000Z" (UTC), "...+01:00" (local), no suffix (unspecified).
    std::string ToIsoString() const;
    // "yyyy-MM-dd".
    std::string ToDateString() const;
    // Parses the round-trip form and its shorter variants (fewer fraction digits, no fraction, "Z",
    // "+hh:mm", date only). An instant with an offset is returned as UTC unless keepLocal is set.
    static std::optional<DateTime> ParseIso(std::string_view text, bool keepLocal = false);
    // Exactly "yyyy-MM-dd".
    static std::optional<DateTime> ParseDate(std::string_view text);

    // Ignores kind and offset. 15:00+01:00 minus 14:00Z is one hour although both name the same
    // instant, so bring the operands to the same kind first.
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    // Negates the span and reuses Add, so subtraction has the same limits as addition.
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.Add(-b); }
    // Compared by ticks alone, as the game's clock did.
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

  private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
    // Zero unless kind_ is Local; the constructor enforces this.
    std::int64_t offsetTicks_ = 0;
};

}  // namespace hw::platform

/*
 * Converts between 64-bit tick counts, calendar dates, Unix seconds and ISO text. Calendar work
 * goes through DaysFromCivil and CivilFromDays, which count days from 1970, while kDaysTo1970
 * shifts that count so that tick zero is 0001-01-01. A Local value stores its own clock reading
 * plus its offset, and going to UTC subtracts that offset. FromParts reports bad input as
 * MinValue, so both parsers must tell that result apart from a genuine first day.
 */
#include "platform/runtime/DateTime.h"

#include <cmath>
#include <cstdio>

namespace hw::platform {
namespace {

// DaysFromCivil(1, 1, 1) gives -719162, so adding this makes that date day zero.
constexpr std::int64_t kDaysTo1970 = 719'162;

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years here start in March, which puts the leap day last; January and February count towards
    // the year before.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Months run from March = 0 to February = 11, and 153 is the length of five months such as
    // March to July. For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080, and the
    // return value comes to 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Inverse of DaysFromCivil, using the same March-based years and 400-year eras of 146097 days.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days first, so that dividing by 365 does not run a year ahead. For doe
    // 1460 this gives (1460 - 1) / 365 = 3, and the lines below arrive at 29 February.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Undoes the March start: January and February belong to the next calendar year.
    year = static_cast<int>(y + (month <= 2));
}

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// m must be 1 to 12, because it indexes the table directly.
int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Rounds to whole milliseconds with halves going away from zero: 2.5 ms becomes 3 and -2.5 ms
// becomes -3. Finer input is lost.
std::int64_t RoundToMilliseconds(double value, std::int64_t ticksPerUnit) {
    double ms = value * (static_cast<double>(ticksPerUnit) / TimeSpan::kTicksPerMillisecond);
    double rounded = ms >= 0 ? std::floor(ms + 0.5) : std::ceil(ms - 0.5);
    constexpr double kLimit = 9.2e14;  // keeps the tick count inside 64 bits
    // The clamp has to precede the cast, since converting a double that does not fit the integer
    // type is undefined.
    if (rounded > kLimit) rounded = kLimit;
    if (rounded < -kLimit) rounded = -kLimit;
    return static_cast<std::int64_t>(rounded) * TimeSpan::kTicksPerMillisecond;
}

// Reads exactly count digits. On failure pos and out keep their values.
bool ReadDigits(std::string_view text, std::size_t& pos, int count, int& out) {
    if (pos + count > text.size()) return false;
    int v = 0;
    for (int i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    pos += count;
    return true;
}

// Moves pos only on a match, so ParseIso can also use it to test for optional parts.
bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double v) {
    return TimeSpan(RoundToMilliseconds(v, kTicksPerMillisecond));
}
TimeSpan TimeSpan::FromSeconds(double v) {
    return TimeSpan(RoundToMilliseconds(v, kTicksPerSecond));
}
TimeSpan TimeSpan::FromMinutes(double v) {
    return TimeSpan(RoundToMilliseconds(v, kTicksPerMinute));
}
TimeSpan TimeSpan::FromHours(double v) {
    return TimeSpan(RoundToMilliseconds(v, kTicksPerHour));
}
TimeSpan TimeSpan::FromDays(double v) {
    return TimeSpan(RoundToMilliseconds(v, kTicksPerDay));
}

// Days and fraction appear only when non-zero: 25 hours gives "1.01:00:00" and -1.5 seconds gives
// "-00:00:01.5000000".
std::string TimeSpan::ToString() const {
    std::int64_t t = ticks_;
    bool negative = t < 0;
    // Avoid overflow on the most negative value by working in unsigned.
    std::uint64_t u = negative ? static_cast<std::uint64_t>(-(t + 1)) + 1 : static_cast<std::uint64_t>(t);
    std::uint64_t days = u / kTicksPerDay;
    unsigned hours = static_cast<unsigned>((u / kTicksPerHour) % 24);
    unsigned minutes = static_cast<unsigned>((u / kTicksPerMinute) % 60);
    unsigned seconds = static_cast<unsigned>((u / kTicksPerSecond) % 60);
    unsigned fraction = static_cast<unsigned>(u % kTicksPerSecond);
    char buf[64];
    int n = 0;
    if (negative) buf[n++] = '-';
    if (days) n += std::snprintf(buf + n, sizeof buf - n, "%llu.", static_cast<unsigned long long>(days));
    n += std::snprintf(buf + n, sizeof buf - n, "%02u:%02u:%02u", hours, minutes, seconds);
    if (fraction) std::snprintf(buf + n, sizeof buf - n, ".%07u", fraction);
    return buf;
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             DateTimeKind kind) {
    // The month test must come before DaysInMonth, which would otherwise index outside its table.
    // Second 60 is refused, so leap seconds do not parse.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return MinValue();
    std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysTo1970;
    std::int64_t ticks = days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
                         minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond +
                         millisecond * TimeSpan::kTicksPerMillisecond;
    return DateTime(ticks, kind);
}

// Inherits millisecond rounding from FromSeconds and the range limits from Add.
DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime(kUnixEpochTicks, DateTimeKind::Utc).Add(TimeSpan::FromSeconds(seconds));
}

double DateTime::ToUnixSeconds() const {
    return static_cast<double>(ticks_ - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
}

int DateTime::Year() const {
    int y = 0, m = 0, d = 0;
    // The ticks already hold the value's own clock reading, so a Local value gives its local year
    // with no offset applied.
    CivilFromDays(ticks_ / TimeSpan::kTicksPerDay - kDaysTo1970, y, m, d);
    return y;
}

int DateTime::Month() const {
    int y = 0, m = 0, d = 0;
    CivilFromDays(ticks_ / TimeSpan::kTicksPerDay - kDaysTo1970, y, m, d);
    return m;
}

int DateTime::Day() const {
    int y = 0, m = 0, d = 0;
    CivilFromDays(ticks_ / TimeSpan::kTicksPerDay - kDaysTo1970, y, m, d);
    return d;
}

int DateTime::DayOfYear() const {
    std::int64_t days = ticks_ / TimeSpan::kTicksPerDay - kDaysTo1970;
    // Both day counts start at 1970, so their difference is zero-based; 1 February gives 31 + 1 =
    // 32.
    return static_cast<int>(days - DaysFromCivil(Year(), 1, 1)) + 1;
}

// Keeps kind and offset. A result before tick zero is pinned to zero, so subtracting an hour from
// the first tick changes nothing.
DateTime DateTime::Add(TimeSpan span) const {
    std::int64_t t = ticks_ + span.Ticks();
    if (span.Ticks() > 0 && t < ticks_) t = kMaxTicks;  // overflow
    if (t < 0) t = 0;
    if (t > kMaxTicks) t = kMaxTicks;
    return DateTime(t, kind_, offsetTicks_);
}

DateTime DateTime::ToUniversalTime() const {
    // An Unspecified value is taken as UTC already: the ticks stay and only the kind changes.
    if (kind_ != DateTimeKind::Local) return DateTime(ticks_, DateTimeKind::Utc);
    return DateTime(ticks_, DateTimeKind::Utc).Add(TimeSpan(-offsetTicks_));
}

DateTime DateTime::ToLocalTime(TimeSpan localOffset) const {
    // A Local value comes back with its own offset, even when localOffset differs.
    if (kind_ == DateTimeKind::Local) return *this;
    DateTime shifted = DateTime(ticks_, DateTimeKind::Utc).Add(localOffset);
    // Add keeps the Utc kind, so the value is rebuilt as Local with the offset that
    // ToUniversalTime later subtracts.
    return DateTime(shifted.ticks_, DateTimeKind::Local, localOffset.Ticks());
}

std::string DateTime::ToIsoString() const {
    int y = 0, mo = 0, d = 0;
    CivilFromDays(ticks_ / TimeSpan::kTicksPerDay - kDaysTo1970, y, mo, d);
    char buf[96];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07d", y, mo, d, Hour(), Minute(),
                          Second(), static_cast<int>(ticks_ % TimeSpan::kTicksPerSecond));
    if (kind_ == DateTimeKind::Utc) {
        std::snprintf(buf + n, sizeof buf - n, "Z");
    } else if (kind_ == DateTimeKind::Local) {
        std::int64_t off = offsetTicks_ / TimeSpan::kTicksPerMinute;
        char sign = off < 0 ? '-' : '+';
        // The sign is taken out first because / and % would both give negative parts: -210 minutes
        // must print as "-03:30".
        if (off < 0) off = -off;
        std::snprintf(buf + n, sizeof buf - n, "%c%02d:%02d", sign, static_cast<int>(off / 60),
                      static_cast<int>(off % 60));
    }
    return buf;
}

std::string DateTime::ToDateString() const {
    int y = 0, mo = 0, d = 0;
    CivilFromDays(ticks_ / TimeSpan::kTicksPerDay - kDaysTo1970, y, mo, d);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, mo, d);
    return buf;
}

// Accepts a date, optionally a time, and optionally a zone; seconds and fraction may be absent.
// keepLocal matters only for a numeric offset: "2024-05-01T14:00+02:00" gives Local 14:00 when
// true and Utc 12:00 when false.
std::optional<DateTime> DateTime::ParseIso(std::string_view text, bool keepLocal) {
    std::size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!ReadDigits(text, pos, 4, y) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, mo) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, d))
        return std::nullopt;
    std::int64_t fraction = 0;
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' ')) {
        ++pos;
        if (!ReadDigits(text, pos, 2, h) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, mi))
            return std::nullopt;
        // Once the second colon is there, two digits must follow, so "14:05:" fails.
        if (Expect(text, pos, ':') && !ReadDigits(text, pos, 2, s)) return std::nullopt;
        if (Expect(text, pos, '.')) {
            int digits = 0;
            while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                // Digits past the seventh are consumed but dropped. Shorter fractions are padded
                // below: ".25" becomes 2500000 ticks.
                if (digits < 7) fraction = fraction * 10 + (text[pos] - '0');
                ++digits;
                ++pos;
            }
            if (digits == 0) return std::nullopt;
            for (int i = digits; i < 7; ++i) fraction *= 10;
        }
    }
    DateTime base = FromParts(y, mo, d, h, mi, s, 0, DateTimeKind::Unspecified);
    // Tick zero means FromParts refused the fields, unless the text really named the first moment
    // of year 1.
    if (base.Ticks() == 0 && !(y == 1 && mo == 1 && d == 1 && h == 0 && mi == 0 && s == 0))
        return std::nullopt;
    std::int64_t ticks = base.Ticks() + fraction;
    if (pos == text.size()) return DateTime(ticks, DateTimeKind::Unspecified);
    if (text[pos] == 'Z' && pos + 1 == text.size()) return DateTime(ticks, DateTimeKind::Utc);
    if (text[pos] == '+' || text[pos] == '-') {
        int sign = text[pos] == '-' ? -1 : 1;
        ++pos;
        int oh = 0, om = 0;
        // Nothing may follow the offset, and its colon is required, so "+0200" fails.
        if (!ReadDigits(text, pos, 2, oh) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, om) ||
            pos != text.size() || oh > 14 || om > 59)
            return std::nullopt;
        std::int64_t offset = sign * (oh * TimeSpan::kTicksPerHour + om * TimeSpan::kTicksPerMinute);
        DateTime local(ticks, DateTimeKind::Local, offset);
        return keepLocal ? local : local.ToUniversalTime();
    }
    return std::nullopt;
}

std::optional<DateTime> DateTime::ParseDate(std::string_view text) {
    // The length check also rules out trailing text, so no end test is needed later.
    if (text.size() != 10) return std::nullopt;
    std::size_t pos = 0;
    int y = 0, mo = 0, d = 0;
    if (!ReadDigits(text, pos, 4, y) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, mo) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, d))
        return std::nullopt;
    DateTime date = FromParts(y, mo, d, 0, 0, 0, 0, DateTimeKind::Unspecified);
    // Catches dates such as "2024-02-30", which read as digits but come back from FromParts as
    // tick zero.
    if (date.Ticks() == 0 && !(y == 1 && mo == 1 && d == 1)) return std::nullopt;
    return date;
}

}  // namespace hw::platform

/*
 * Converts numbers between time units by way of a whole tick count. Convert chains ToTicks and
 * FromTicks, and both take their scale from TicksPerUnit, whose 0 for an unknown unit they check
 * before using it.
 */
#include "core/time/TimeConverter.h"

#include <cmath>
#include <limits>

#include "platform/runtime/DateTime.h"

namespace hw::core {

namespace {

// Truncates toward zero; values beyond the tick range saturate instead of overflowing.
std::int64_t TruncateToTicks(double ticks) {
    // Slightly below 2^63 (about 9.223e18), so each value that reaches the cast fits in 64 bits.
    constexpr double kLimit = 9.2e18;
    if (std::isnan(ticks)) return 0;
    if (ticks >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (ticks <= -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(ticks);
}

}  // namespace

std::int64_t TimeConverter::TicksPerUnit(TimeUnit unit) {
    using platform::TimeSpan;
    switch (unit) {
        case TimeUnit::Seconds:
            return TimeSpan::kTicksPerSecond;
        case TimeUnit::Minutes:
            return TimeSpan::kTicksPerMinute;
        case TimeUnit::Hours:
            return TimeSpan::kTicksPerHour;
        case TimeUnit::Days:
            return TimeSpan::kTicksPerDay;
        case TimeUnit::Milliseconds:
            return TimeSpan::kTicksPerMillisecond;
        case TimeUnit::Ticks:
            return 1;
    }
    return 0;
}

double TimeConverter::Convert(double value, TimeUnit from, TimeUnit to) {
    // Equal units skip the tick step, which would drop fractions of a tick and saturate huge
    // values.
    if (from == to) return value;
    // 90 seconds become ticks first, then 1.5 minutes; half a tick truncates to 0 in any other
    // unit.
    return FromTicks(ToTicks(value, from), to);
}

std::int64_t TimeConverter::ToTicks(double value, TimeUnit unit) {
    const std::int64_t perUnit = TicksPerUnit(unit);
    if (perUnit == 0) return 0;
    return TruncateToTicks(value * static_cast<double>(perUnit));
}

double TimeConverter::FromTicks(std::int64_t ticks, TimeUnit unit) {
    const std::int64_t perUnit = TicksPerUnit(unit);
    if (perUnit == 0) return 0;
    return static_cast<double>(ticks) / static_cast<double>(perUnit);
}

}  // namespace hw::core

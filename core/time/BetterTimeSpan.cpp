/*
 * Converts the stored number and unit into a platform duration.
 */
#include "core/time/BetterTimeSpan.h"

#include <cmath>
#include <limits>

namespace hw::core {

platform::TimeSpan BetterTimeSpan::TimeSpan() const {
    using platform::TimeSpan;
    switch (unit) {
        case TimeUnit::Seconds:
            return TimeSpan::FromSeconds(value);
        case TimeUnit::Minutes:
            return TimeSpan::FromMinutes(value);
        case TimeUnit::Hours:
            return TimeSpan::FromHours(value);
        case TimeUnit::Days:
            return TimeSpan::FromDays(value);
        case TimeUnit::Milliseconds:
            return TimeSpan::FromMilliseconds(value);
        case TimeUnit::Ticks: {
            // Just under the 64-bit maximum of about 9.22e18. Casting a double outside that range
            // is undefined, so the limits are tested first, and NaN before them because it fails
            // both comparisons.
            constexpr double kLimit = 9.2e18;  // beyond it the tick count saturates
            if (std::isnan(value)) return TimeSpan::Zero();
            if (value >= kLimit) return TimeSpan(std::numeric_limits<std::int64_t>::max());
            if (value <= -kLimit) return TimeSpan(std::numeric_limits<std::int64_t>::min());
            return TimeSpan(static_cast<std::int64_t>(value));
        }
    }
    // Reached when the stored unit matches no enumerator.
    return TimeSpan::Zero();
}

}  // namespace hw::core

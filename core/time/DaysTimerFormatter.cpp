/*
 * Shows long spans as a rounded-up day count and passes shorter ones on.
 */
#include "core/time/DaysTimerFormatter.h"

#include <cmath>
#include <cstdint>

#include "platform/runtime/TextFormat.h"

namespace hw::core {

std::string DaysTimerFormatter::Format(platform::TimeSpan timeSpan) const {
    const double totalDays = timeSpan.TotalDays();
    if (totalDays >= 1) {
        // Exactly 1 day gives "1 day", while 1.25 days rounds up to "2 days".
        const auto days = static_cast<std::int64_t>(std::ceil(totalDays));
        return platform::Format(days <= 1 ? singularDayFormat : pluralDaysFormat, days);
    }
    if (fallbackFormatter) return fallbackFormatter->Format(timeSpan);
    return FormatHms(timeSpan);
}

}  // namespace hw::core

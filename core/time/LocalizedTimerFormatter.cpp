/*
 * Builds label text from the non-zero hour, minute and second parts of a span shorter than a day,
 * and hands longer spans to the fallback or to FormatHms.
 */
#include "core/time/LocalizedTimerFormatter.h"

#include <cstdint>

namespace hw::core {

std::string LocalizedTimerFormatter::Format(platform::TimeSpan timeSpan) const {
    if (timeSpan.TotalHours() >= 24) {
        if (fallbackFormatter) return fallbackFormatter->Format(timeSpan);
        return FormatHms(timeSpan);
    }
    std::string text;
    auto append = [&text](const platform::LocalizedString& part, std::int64_t number) {
        if (!text.empty()) text += ' ';
        text += part.GetLocalizedString({platform::SmartValue(number)});
    };
    const std::int64_t hours = WholeHours(timeSpan);
    const int minutes = timeSpan.Minutes();
    const int seconds = timeSpan.Seconds();
    if (hours > 0) append(localizedTimerStringHours, hours);
    if (minutes > 0) append(localizedTimerStringMinutes, minutes);
    // An empty text here means no larger part was shown, so a zero span still yields its seconds
    // part, while exactly one hour yields hours alone.
    if (seconds > 0 || text.empty()) append(localizedTimerStringSeconds, seconds);
    return text;
}

}  // namespace hw::core

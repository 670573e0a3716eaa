/*
 * Fills the format with total hours, minutes and seconds; 26 hours and 3 minutes give "26:03:00".
 */
#include "core/time/TimerFormatter.h"

#include "platform/runtime/TextFormat.h"

namespace hw::core {

std::string TimerFormatter::FormatHms(platform::TimeSpan timeSpan, std::string_view format) {
    return platform::Format(format, WholeHours(timeSpan), timeSpan.Minutes(), timeSpan.Seconds());
}

}  // namespace hw::core

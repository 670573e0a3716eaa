#pragma once

#include "core/time/TimerFormatter.h"
#include "platform/runtime/Json.h"

namespace hw::core {

// "26:03:04": total hours, minutes and seconds; hours take as many digits as they need.
class HmsTimerFormatter : public TimerFormatter {
  public:
    std::string timeFormat = kDefaultHmsFormat;

    std::string Format(platform::TimeSpan timeSpan) const override { return FormatHms(timeSpan, timeFormat); }
};
HW_JSON_RECORD(HmsTimerFormatter, expiredText, timeFormat)

}  // namespace hw::core

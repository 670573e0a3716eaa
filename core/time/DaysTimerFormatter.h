#pragma once

#include <memory>
#include <string>

#include "core/time/TimerFormatter.h"
#include "platform/runtime/Json.h"

namespace hw::core {

// "3 days" from one day on (days rounded up); shorter spans go to the fallback formatter, or to
// hours:minutes:seconds when there is none.
class DaysTimerFormatter : public TimerFormatter {
  public:
    std::string singularDayFormat = "{0} day";
    std::string pluralDaysFormat = "{0} days";
    std::shared_ptr<const TimerFormatter> fallbackFormatter;

    std::string Format(platform::TimeSpan timeSpan) const override;
};
HW_JSON_RECORD(DaysTimerFormatter, expiredText, singularDayFormat, pluralDaysFormat)

}  // namespace hw::core

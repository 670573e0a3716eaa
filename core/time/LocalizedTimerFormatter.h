#pragma once

#include <memory>

#include "core/time/TimerFormatter.h"
#include "platform/runtime/Json.h"
#include "platform/ui/LocalizedString.h"

namespace hw::core {

// "1 h 5 s" from localized parts (each takes its number as {0}) below a day; a day or more goes to the
// fallback formatter, or to hours:minutes:seconds when there is none.
class LocalizedTimerFormatter : public TimerFormatter {
  public:
    platform::LocalizedString localizedTimerStringHours;
    platform::LocalizedString localizedTimerStringMinutes;
    platform::LocalizedString localizedTimerStringSeconds;
    std::shared_ptr<const TimerFormatter> fallbackFormatter;

    std::string Format(platform::TimeSpan timeSpan) const override;
};
HW_JSON_RECORD(LocalizedTimerFormatter, expiredText, localizedTimerStringHours, localizedTimerStringMinutes,
               localizedTimerStringSeconds)

}  // namespace hw::core

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/time/ITimerFormatter.h"

namespace hw::core {

// The base of the formatter assets that views and settings refer to, so each label's format is data.
class TimerFormatter : public ITimerFormatter {
  public:
    static constexpr const char* kDefaultHmsFormat = "{0:00}:{1:00}:{2:00}";

    std::string expiredText = "00:00:00";

    std::string GetExpiredText() const override { return expiredText; }

  protected:
    // Total hours (truncated), minutes and seconds in kDefaultHmsFormat: what a formatter without a
    // fallback shows for a span it does not handle.
    static std::string FormatHms(platform::TimeSpan timeSpan, std::string_view format = kDefaultHmsFormat);
    // Total hours truncated toward zero.
    static std::int64_t WholeHours(platform::TimeSpan timeSpan) {
        return timeSpan.Ticks() / platform::TimeSpan::kTicksPerHour;
    }
};

}  // namespace hw::core

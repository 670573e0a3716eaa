#pragma once

#include <string>

#include "platform/runtime/DateTime.h"

namespace hw::core {

// Turns a remaining time into label text.
class ITimerFormatter {
  public:
    virtual ~ITimerFormatter() = default;
    virtual std::string Format(platform::TimeSpan timeSpan) const = 0;
    // What a label shows once its timer has expired, instead of Format.
    virtual std::string GetExpiredText() const = 0;
};

}  // namespace hw::core

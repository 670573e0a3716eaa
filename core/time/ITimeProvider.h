#pragma once

#include "platform/runtime/DateTime.h"

namespace hw::core {

// The source of "now" for timers and every reader of the game clock.
class ITimeProvider {
  public:
    virtual ~ITimeProvider() = default;
    virtual platform::DateTime UtcNow() = 0;
};

}  // namespace hw::core

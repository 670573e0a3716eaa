/*
 * Adds the two ways to move a timer's expiry to the questions its readers ask.
 */
#pragma once

#include "core/time/IReadonlyTimer.h"

namespace hw::core {

class ITimer : public IReadonlyTimer {
  public:
    virtual void SetExpiryUtc(platform::DateTime expiryUtc) = 0;
    // Expiry = now + remaining.
    virtual void SetRemainingTime(platform::TimeSpan remaining) = 0;
};

}  // namespace hw::core

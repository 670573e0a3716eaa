#pragma once

#include <cstdint>

#include "platform/runtime/DateTime.h"

namespace hw::core {

// A timer as its readers see it: an expiry instant on the game clock, polled by its owner.
class IReadonlyTimer {
  public:
    virtual ~IReadonlyTimer() = default;
    virtual bool IsExpired() const = 0;
    virtual platform::DateTime ExpiryUtc() const = 0;
    virtual platform::TimeSpan RemainingTime() const = 0;
    // Whole cycles that have passed between sinceUtc and now (refills granted after an absence).
    virtual std::int32_t CalculateExpiredCountSince(platform::DateTime sinceUtc,
                                                    platform::TimeSpan cycleDuration) const = 0;
};

}  // namespace hw::core

#pragma once

#include <memory>

#include "core/time/ITimeProvider.h"
#include "core/time/ITimer.h"

namespace hw::core {

// A passive timer: it stores an expiry instant and answers questions against its clock. It schedules
// nothing; the owner polls it. A fresh timer reads as expired.
class Timer final : public ITimer {
  public:
    // Throws std::invalid_argument naming "timeProvider" when given none.
    explicit Timer(std::shared_ptr<ITimeProvider> timeProvider);

    bool IsExpired() const override;
    platform::DateTime ExpiryUtc() const override { return expiryUtc_; }
    platform::TimeSpan RemainingTime() const override;
    std::int32_t CalculateExpiredCountSince(platform::DateTime sinceUtc,
                                            platform::TimeSpan cycleDuration) const override;

    void SetExpiryUtc(platform::DateTime expiryUtc) override;
    void SetRemainingTime(platform::TimeSpan remaining) override;

  private:
    std::shared_ptr<ITimeProvider> timeProvider_;
    platform::DateTime expiryUtc_ = platform::DateTime::MinValue();
};

}  // namespace hw::core

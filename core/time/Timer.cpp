/*
 * Answers timer questions by comparing a stored expiry instant with the provider's current time on
 * each call. Nothing is cached, so a change of the clock shows in the next answer.
 */
#include "core/time/Timer.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace hw::core {

using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;

Timer::Timer(std::shared_ptr<ITimeProvider> timeProvider) : timeProvider_(std::move(timeProvider)) {
    if (!timeProvider_) throw std::invalid_argument("timeProvider");
}

bool Timer::IsExpired() const {
    // The expiry instant itself counts as expired, matching RemainingTime, which is zero from that
    // moment on.
    return timeProvider_->UtcNow() >= expiryUtc_;
}

TimeSpan Timer::RemainingTime() const {
    const DateTime now = timeProvider_->UtcNow();
    return expiryUtc_ > now ? expiryUtc_ - now : TimeSpan::Zero();
}

std::int32_t Timer::CalculateExpiredCountSince(DateTime sinceUtc, TimeSpan cycleDuration) const {
    // Also keeps the division below from dividing by zero.
    if (cycleDuration <= TimeSpan::Zero()) return 0;
    const DateTime since = sinceUtc.SpecifyKind(DateTimeKind::Utc);
    const DateTime now = timeProvider_->UtcNow();
    if (since >= now) return 0;
    // With 30-minute cycles, 95 minutes give 3.17, so 3 whole cycles. The timer's own expiry plays
    // no part in the count.
    const double cycles = std::trunc((now - since).TotalMilliseconds() / cycleDuration.TotalMilliseconds());
    // A one-tick cycle over centuries would not fit; such a count means "as many as there can be".
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    return cycles >= kMax ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(cycles);
}

void Timer::SetExpiryUtc(DateTime expiryUtc) {
    expiryUtc_ = expiryUtc.SpecifyKind(DateTimeKind::Utc);
}

void Timer::SetRemainingTime(TimeSpan remaining) {
    expiryUtc_ = (timeProvider_->UtcNow() + remaining).SpecifyKind(DateTimeKind::Utc);
}

}  // namespace hw::core

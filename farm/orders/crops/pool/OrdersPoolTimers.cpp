/*
 * Runs the wake-ups behind the pool cooldowns and the global reset. Arm fetches the stored timer
 * and either completes it on the spot or schedules Complete for the time left. Complete tells the
 * expiry listeners and deletes the key; a cooldown then reports its change of state, while the
 * global reset arms its next period.
 */
#include "farm/orders/crops/pool/OrdersPoolTimers.h"

#include "farm/orders/crops/pool/OrdersConfig.h"
#include "farm/orders/crops/pool/PersistentTimerService.h"
#include "platform/runtime/Observables.h"

namespace hw::farm {

bool OrdersPoolTimerBase::Arm() {
    // False also comes back without a timer service, so it does not prove that Complete has run.
    if (!timerService_) return false;
    timer_ = timerService_->Get(TimerId(), Duration());
    if (timer_->IsExpired()) {
        Complete();
        return false;
    }
    // Drops any earlier wake-up, so arming twice does not complete the timer twice.
    disposable_.Dispose();
    // The wake-up completes the timer without reading the clock again.
    disposable_ = platform::Observables::Timer(timer_->RemainingTime().TotalSeconds())
                      .Subscribe([this](platform::Unit) { Complete(); });
    return true;
}

OrdersPoolCooldownTimer::~OrdersPoolCooldownTimer() {
    activeStateChanged_.OnCompleted();
}

bool OrdersPoolCooldownTimer::HasActiveTimer() {
    // The key is checked first because Get creates and stores a timer when there is none; without
    // the check, merely asking would start a cooldown.
    if (!timerService_ || !timerService_->HasTimer(TimerId())) return false;
    return !timerService_->Get(TimerId(), Duration())->IsExpired();
}

std::optional<platform::TimeSpan> OrdersPoolCooldownTimer::GetRemainingTimeIfActive() {
    if (!timerService_ || !timerService_->HasTimer(TimerId())) return std::nullopt;
    auto timer = timerService_->Get(TimerId(), Duration());
    if (timer->IsExpired()) return std::nullopt;
    return timer->RemainingTime();
}

std::optional<platform::DateTime> OrdersPoolCooldownTimer::TryGetNextTriggerUtc() {
    if (!HasActiveTimer()) return std::nullopt;
    return timerService_->Get(TimerId(), Duration())->ExpiryUtc();
}

void OrdersPoolCooldownTimer::ActivateTimer() {
    // When Arm returns false for an expired timer, Complete has already sent this notice.
    if (Arm()) activeStateChanged_.OnNext();
}

void OrdersPoolCooldownTimer::CancelTimer() {
    // Read before the removal below, after which the answer would be false.
    const bool stored = timerService_ && timerService_->HasTimer(TimerId());
    disposable_.Dispose();
    timer_.reset();
    if (timerService_) timerService_->Remove(TimerId());
    if (stored) activeStateChanged_.OnNext();
}

void OrdersPoolCooldownTimer::Complete() {
    disposable_.Dispose();
    // The next cycle is started and saved while the key is still stored.
    onTimerExpired_.Invoke();
    if (timerService_) timerService_->Remove(TimerId());
    activeStateChanged_.OnNext();
}

// Matters only when a new timer is created: a stored expiry keeps its instant even if the
// configured delay changes.
platform::TimeSpan OrdersPoolResetTimer::Duration() const {
    return config_ ? config_->OrdersPoolDelayTimeSpan.TimeSpan() : platform::TimeSpan::Zero();
}

platform::TimeSpan SpecialOrdersPoolResetTimer::Duration() const {
    return config_ ? config_->SpecialOrdersPoolDelayTimeSpan.TimeSpan() : platform::TimeSpan::Zero();
}

platform::TimeSpan GlobalOrdersResetTimer::Duration() const {
    return config_ ? config_->GlobalOrdersResetTimeSpan.TimeSpan() : platform::TimeSpan::Zero();
}

void GlobalOrdersResetTimer::Complete() {
    disposable_.Dispose();
    onTimerExpired_.Invoke();
    // The expired timer must be gone before the re-arm, or Arm would fetch it again and complete
    // it again.
    if (timerService_) timerService_->Remove(TimerId());
    // A zero period would fire again at once, for ever: the remote record refuses it, and a period that
    // still reaches here waits for the next visit.
    if (Duration() > platform::TimeSpan::Zero()) EnsureTimerActive();
}

}  // namespace hw::farm

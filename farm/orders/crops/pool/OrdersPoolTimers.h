#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/time/ITimer.h"
#include "platform/engine/EngineEvent.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Subject.h"
#include "platform/runtime/Unit.h"

namespace hw::farm {

struct OrdersConfig;
class PersistentTimerService;

// What the three pool timers share: one stored key, its timer for this visit and the one-shot wake-up
// that completes it.
class OrdersPoolTimerBase {
  public:
    OrdersPoolTimerBase(std::shared_ptr<PersistentTimerService> timerService,
                        std::shared_ptr<const OrdersConfig> config)
        : timerService_(std::move(timerService)), config_(std::move(config)) {}
    virtual ~OrdersPoolTimerBase() { disposable_.Dispose(); }

    virtual const char* TimerId() const = 0;
    std::shared_ptr<core::IReadonlyTimer> Timer() const { return timer_; }
    platform::EngineEvent<>& OnTimerExpired() { return onTimerExpired_; }
    void Dispose() { disposable_.Dispose(); }

  protected:
    virtual platform::TimeSpan Duration() const = 0;
    virtual void Complete() = 0;
    // The timer of the stored key (a new one of the configured duration when none is stored); completes
    // at once when it has run out, else arms the wake-up. False when it had run out.
    bool Arm();

    std::shared_ptr<PersistentTimerService> timerService_;
    std::shared_ptr<const OrdersConfig> config_;
    std::shared_ptr<core::ITimer> timer_;
    platform::Disposable disposable_;
    platform::EngineEvent<> onTimerExpired_;
};

// A pool's cooldown: started when its cycle is used up; its expiry starts the next cycle.
class OrdersPoolCooldownTimer : public OrdersPoolTimerBase {
  public:
    using OrdersPoolTimerBase::OrdersPoolTimerBase;
    ~OrdersPoolCooldownTimer() override;

    // The key is stored and its timer has not run out.
    bool HasActiveTimer();
    std::optional<platform::TimeSpan> GetRemainingTimeIfActive();
    std::optional<platform::DateTime> TryGetNextTriggerUtc();
    void ActivateTimer();
    void CancelTimer();
    platform::Observable<platform::Unit> ActiveStateChanged() const { return activeStateChanged_; }

  protected:
    void Complete() override;

  private:
    platform::Subject<platform::Unit> activeStateChanged_;
};

// The standard pool's cooldown ("OrdersPoolReset").
class OrdersPoolResetTimer final : public OrdersPoolCooldownTimer {
  public:
    static constexpr const char* kTimerId = "OrdersPoolReset";
    using Inject = platform::Deps<PersistentTimerService, OrdersConfig>;
    using OrdersPoolCooldownTimer::OrdersPoolCooldownTimer;
    const char* TimerId() const override { return kTimerId; }

  protected:
    platform::TimeSpan Duration() const override;
};

// The special pool's cooldown ("SpecialOrdersPoolReset").
class SpecialOrdersPoolResetTimer final : public OrdersPoolCooldownTimer {
  public:
    static constexpr const char* kTimerId = "SpecialOrdersPoolReset";
    using Inject = platform::Deps<PersistentTimerService, OrdersConfig>;
    using OrdersPoolCooldownTimer::OrdersPoolCooldownTimer;
    const char* TimerId() const override { return kTimerId; }

  protected:
    platform::TimeSpan Duration() const override;
};

// The global reset of both pools ("GlobalOrdersReset"), repeating every period from when it was handled;
// periods missed while the game was closed fire once.
class GlobalOrdersResetTimer final : public OrdersPoolTimerBase {
  public:
    static constexpr const char* kTimerId = "GlobalOrdersReset";
    using Inject = platform::Deps<PersistentTimerService, OrdersConfig>;
    using OrdersPoolTimerBase::OrdersPoolTimerBase;
    const char* TimerId() const override { return kTimerId; }

    void EnsureTimerActive() { Arm(); }

  protected:
    platform::TimeSpan Duration() const override;
    void Complete() override;
};

}  // namespace hw::farm

#pragma once

#include <cstdint>

#include "platform/engine/EngineEvent.h"

namespace hw::core {

// The day clock as the subsystems below daily life see it: the day number, its refresh, and the start of
// a newly opened house's plan.
class IDayClock {
  public:
    virtual ~IDayClock() = default;
    virtual std::int32_t DayNumber() const = 0;
    // Raised when the clock is read afresh (start-up, each house scene).
    virtual platform::EngineEvent<>& OnRefresh() = 0;
    // A newly opened house starts its plan today.
    virtual void UnlockHouse() = 0;

    // The published one; absent before the clock exists (callers check).
    static IDayClock* Current() { return current_; }

  protected:
    static void Publish(IDayClock* clock) { current_ = clock; }
    static void Withdraw(IDayClock* clock) {
        if (current_ == clock) current_ = nullptr;
    }

  private:
    static inline IDayClock* current_ = nullptr;
};

}  // namespace hw::core

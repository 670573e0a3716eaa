#pragma once

#include "events/ActionCategoryType.h"

namespace hw::events {

// The day clock as the event selection sees it (daily life keeps the clock): the category the current
// day step asks for, and moving the clock on.
class IEventDayClock {
  public:
    virtual ~IEventDayClock() = default;
    // The category of the current day step; None when the plan has none.
    virtual ActionCategoryType GetActionCategory() = 0;
    // One step on; does not save.
    virtual void StepTime() = 0;
    // Saves unless a rent visit is shown.
    virtual void SaveStep() = 0;

    // The published one; absent before the clock exists (callers check).
    static IEventDayClock* Current() { return current_; }

  protected:
    static void Publish(IEventDayClock* clock) { current_ = clock; }
    static void Withdraw(IEventDayClock* clock) {
        if (current_ == clock) current_ = nullptr;
    }

  private:
    static inline IEventDayClock* current_ = nullptr;
};

}  // namespace hw::events

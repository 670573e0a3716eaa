#pragma once

#include "core/time/IReadonlyTimer.h"

namespace hw::work {

class WorkTasksController;

// A person's running task as a timer the timer-skip popup reads: it expires when the task is done.
class WorkTaskTimerAdapter final : public core::IReadonlyTimer {
  public:
    WorkTaskTimerAdapter(const WorkTasksController& tasks, int personId)
        : tasks_(tasks), personId_(personId) {}

    bool IsExpired() const override { return RemainingTime() <= platform::TimeSpan::Zero(); }
    platform::DateTime ExpiryUtc() const override;
    platform::TimeSpan RemainingTime() const override;
    std::int32_t CalculateExpiredCountSince(platform::DateTime, platform::TimeSpan) const override {
        return 0;
    }

  private:
    const WorkTasksController& tasks_;
    int personId_;
};

}  // namespace hw::work

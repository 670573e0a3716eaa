/*
 * Nothing is cached: each query reads the person's record again, and without a record the time
 * left is zero, so the timer counts as expired.
 */
#include "work/popup/WorkTaskTimerAdapter.h"

#include "core/time/TimeProviderRegistry.h"
#include "work/tasks/WorkTasksController.h"

namespace hw::work {

platform::TimeSpan WorkTaskTimerAdapter::RemainingTime() const {
    const WorkTaskProcessData* record = tasks_.FindWorkTaskProcessData(personId_);
    return platform::TimeSpan::FromSeconds(record ? tasks_.GetRemainingSeconds(*record) : 0);
}

platform::DateTime WorkTaskTimerAdapter::ExpiryUtc() const {
    return core::TimeProviderRegistry::Provider()->UtcNow() + RemainingTime();
}

}  // namespace hw::work

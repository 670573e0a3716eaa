#pragma once

#include <memory>
#include <optional>

#include "core/model/PlotFieldType.h"
#include "core/time/Timer.h"
#include "platform/runtime/DateTime.h"

namespace hw::farm {

// The grow timers of the farm's plots, kept across visits and runs of the game.
class IPlotTimerPersistenceService {
  public:
    virtual ~IPlotTimerPersistenceService() = default;
    virtual bool HasTimer(int id, core::PlotFieldType fieldType) const = 0;
    // The plot's timer; a plot without one gets a new timer ending `duration` from now (saved).
    virtual std::shared_ptr<core::Timer> Get(int id, core::PlotFieldType fieldType,
                                             platform::TimeSpan duration) = 0;
    virtual std::optional<platform::DateTime> ExpiryUtc(int id, core::PlotFieldType fieldType) const = 0;
    // Forgets the plot's timer (saved); nothing without one.
    virtual void Remove(int id, core::PlotFieldType fieldType) = 0;
};

}  // namespace hw::farm

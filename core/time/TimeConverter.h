#pragma once

#include <cstdint>

#include "core/time/TimeUnit.h"

namespace hw::core {

// Plain numbers between time units, through whole ticks. An unknown unit gives 0.
class TimeConverter {
  public:
    static double Convert(double value, TimeUnit from, TimeUnit to);
    static std::int64_t ToTicks(double value, TimeUnit unit);
    static double FromTicks(std::int64_t ticks, TimeUnit unit);
    // 0 for an unknown unit.
    static std::int64_t TicksPerUnit(TimeUnit unit);
};

}  // namespace hw::core

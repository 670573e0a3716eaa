#pragma once

#include <cstdint>

#include "life/DayTimeType.h"

namespace hw::life {

// The day clock's current step.
struct DayData {
    std::int32_t DayNumber = 0;  // days played, counted from 0
    life::DayTimeType DayTimeType = life::DayTimeType::Morning;
};

}  // namespace hw::life

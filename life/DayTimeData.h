#pragma once

#include <cstdint>
#include <string>

#include "core/model/DayTimeType.h"
#include "platform/runtime/Json.h"

namespace hw::life {

// The day clock's state, saved as "DayTimeData".
struct DayTimeData {
    std::int32_t DayNumber = 0;  // days played, counted from 0; shown as DayNumber + 1
    core::DayTimeType DayTimeType = core::DayTimeType::Morning;
    std::int32_t StepIndex = 0;      // the step within the period, from 0
    std::int32_t MaxStepsCount = 0;  // the period's step count; a cache, recomputed from the day plan

    // "DayNumber: 1 DayTimeType: Morning Steps: 0/2", for diagnostics.
    std::string ToString() const;
};
HW_JSON_RECORD(DayTimeData, DayNumber, DayTimeType, StepIndex, MaxStepsCount)

}  // namespace hw::life

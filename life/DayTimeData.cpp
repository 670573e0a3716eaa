/*
 * Formats the clock's state as text, widening the day to 64 bits so that adding 1 cannot overflow.
 */
#include "life/DayTimeData.h"

#include "platform/runtime/TextFormat.h"

namespace hw::life {

std::string DayTimeData::ToString() const {
    return platform::Format("DayNumber: {0} DayTimeType: {1} Steps: {2}/{3}",
                            static_cast<std::int64_t>(DayNumber) + 1, core::DayTimeTypeName(DayTimeType),
                            StepIndex, MaxStepsCount);
}

}  // namespace hw::life

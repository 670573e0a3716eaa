/*
 * Maps each named period to its text; other values fall past the switch, so 7 gives "7".
 */
#include "core/model/DayTimeType.h"

namespace hw::core {

std::string DayTimeTypeName(DayTimeType type) {
    switch (type) {
        case DayTimeType::Morning:
            return "Morning";
        case DayTimeType::Afternoon:
            return "Afternoon";
        case DayTimeType::Evening:
            return "Evening";
        case DayTimeType::Night:
            return "Night";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace hw::core

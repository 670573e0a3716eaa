#pragma once

#include <cstdint>
#include <string>

namespace hw::core {

// The period of the day step clock; stored by its number.
enum class DayTimeType : std::int32_t {
    Morning = 0,
    Afternoon = 1,
    Evening = 2,
    Night = 3,
};

// "Morning" ...; a number the enum does not name is written as the number.
std::string DayTimeTypeName(DayTimeType type);

}  // namespace hw::core

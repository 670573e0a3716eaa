#pragma once

#include <cstdint>

namespace hw::life {

// The period of the day step clock.
enum class DayTimeType : std::int32_t {
    Morning = 0,
    Afternoon = 1,
    Evening = 2,
    Night = 3,
};

}  // namespace hw::life

#pragma once

#include <cstdint>

namespace hw::core {

// Stored as numbers in settings assets and remote configs.
enum class TimeUnit : std::int32_t {
    Seconds = 0,
    Minutes = 1,
    Hours = 2,
    Days = 3,
    Milliseconds = 4,
    Ticks = 5
};

}  // namespace hw::core

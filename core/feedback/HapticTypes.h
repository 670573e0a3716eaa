/*
 * Names each vibration with a fixed 32-bit value, running from 0 to 6.
 */
#pragma once

#include <cstdint>

namespace hw::core {

// Vibration kinds.
enum class HapticTypes : std::int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
};

}  // namespace hw::core

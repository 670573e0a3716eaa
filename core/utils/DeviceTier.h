#pragma once

#include <cstdint>
#include <string_view>

namespace hw::core {

// How much graphics and camera work the phone can take, from its memory.
enum class DeviceTier : std::int32_t { UltraLow = 0, Low = 1, Medium = 2, High = 3 };

std::string_view DeviceTierName(DeviceTier tier);

}  // namespace hw::core

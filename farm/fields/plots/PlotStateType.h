#pragma once

#include <cstdint>
#include <string_view>

namespace hw::farm {

// What a plot shows and a tap on it does.
enum class PlotStateType : std::int32_t {
    Empty = 0,
    Growing = 1,
    Ready = 2,
    Locked = 3,
};

std::string_view EnumName(PlotStateType value);

}  // namespace hw::farm

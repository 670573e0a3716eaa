#pragma once

#include <cstdint>
#include <string_view>

namespace hw::core {

// The kind of a farm plot; stored by its number. The two expansion kinds are opened by the field
// expansions, the others plot by plot.
enum class PlotFieldType : std::int32_t {
    None = 0,
    Vegetables = 1,
    Flowers = 2,
    IAPVegetables = 3,
    IAPFlowers = 4,
};

// The value's name as written above; "" for a number that names no value.
std::string_view EnumName(PlotFieldType value);
// Vegetables and its expansion grow vegetables; Flowers and its expansion grow flowers.
bool GrowsFlowers(PlotFieldType value);

}  // namespace hw::core

#pragma once

#include <cstdint>

namespace hw::core {

// The kind of a farm plot; stored by its number.
enum class PlotFieldType : std::int32_t {
    None = 0,
    Vegetables = 1,
    Flowers = 2,
    IAPVegetables = 3,
    IAPFlowers = 4,
};

}  // namespace hw::core

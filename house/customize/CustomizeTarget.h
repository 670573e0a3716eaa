#pragma once

#include <cstdint>

namespace hw::house {

// What a skin component dresses.
enum class CustomizeTarget : std::int32_t {
    FurnitureObject = 0,
    RoomWalls = 1,
};

}  // namespace hw::house

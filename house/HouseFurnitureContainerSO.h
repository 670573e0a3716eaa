#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "house/RoomObjectContainerSO.h"
#include "house/RoomWallsContainerSO.h"

namespace hw::house {

// The furniture catalogue of one house.
struct HouseFurnitureContainerSO {
    std::int32_t HouseIndex = 0;
    std::vector<std::shared_ptr<RoomObjectContainerSO>> RoomObjects;  // entries may be empty
    std::vector<std::shared_ptr<RoomWallsContainerSO>> RoomWalls;     // entries may be empty
};

}  // namespace hw::house

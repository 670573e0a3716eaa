#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "house/customize/RoomObjectContainerSO.h"
#include "house/customize/RoomWallsContainerSO.h"

namespace hw::house {

// The furniture catalogue of one house.
struct HouseFurnitureContainerSO {
    std::int32_t HouseIndex = 0;
    std::vector<std::shared_ptr<RoomObjectContainerSO>> RoomObjects;  // entries may be empty
    std::vector<std::shared_ptr<RoomWallsContainerSO>> RoomWalls;     // entries may be empty

    // The first present object with that GUID, or nullptr.
    const RoomObjectContainerSO* FindByObjectGuid(std::string_view objectGuid) const {
        for (const auto& object : RoomObjects)
            if (object && object->ObjectGuid == objectGuid) return object.get();
        return nullptr;
    }
};

}  // namespace hw::house

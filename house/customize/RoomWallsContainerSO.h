#pragma once

#include <memory>
#include <string>
#include <vector>

#include "house/customize/FurnitureSkinData.h"

namespace hw::house {

// The wall skins of one room; a skin's position is its wall skin index.
struct RoomWallsContainerSO {
    std::string roomGuid;
    std::string areaTypeKey;                                    // authoring label
    std::vector<std::shared_ptr<FurnitureSkinData>> wallSkins;  // entries may be empty
};

}  // namespace hw::house

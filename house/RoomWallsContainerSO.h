#pragma once

#include <memory>
#include <string>
#include <vector>

#include "house/FurnitureSkinData.h"

namespace hw::house {

// The wall skins of one room.
struct RoomWallsContainerSO {
    std::string roomGuid;
    std::string areaTypeKey;
    std::vector<std::shared_ptr<FurnitureSkinData>> WallSkins;  // entries may be empty
};

}  // namespace hw::house

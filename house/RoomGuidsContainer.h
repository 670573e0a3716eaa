#pragma once

#include <string>
#include <vector>

namespace hw::house {

struct RoomFurnitureStructure {
    std::string name;
    std::string RoomGuid;
    std::vector<std::string> RoomObjectGuids;
    std::string DefaultRoomSkinGuid;  // may be empty
};

struct HouseFurnitureStructure {
    std::vector<RoomFurnitureStructure> RoomFurnitureStructures;
};

// The room structure of every house, indexed by house index.
struct RoomGuidsContainer {
    std::vector<HouseFurnitureStructure> houseFurnitureStructures;
};

}  // namespace hw::house

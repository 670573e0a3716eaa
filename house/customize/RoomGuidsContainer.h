#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Json.h"

namespace hw::house {

// One room of a house: its GUID and its default wall skin.
struct RoomFurnitureStructure {
    std::string name;  // authoring label
    std::string RoomGuid;
    std::vector<std::string> RoomObjectGuids;  // authoring only
    std::string DefaultRoomSkinGuid;           // may be empty
};
HW_JSON_RECORD(RoomFurnitureStructure, name, RoomGuid, RoomObjectGuids, DefaultRoomSkinGuid)

struct HouseFurnitureStructure {
    std::vector<RoomFurnitureStructure> RoomFurnitureStructures;
};
HW_JSON_RECORD(HouseFurnitureStructure, RoomFurnitureStructures)

// The rooms of every house, position = house index (content/settings/RoomGuidsContainer.json).
struct RoomGuidsContainer {
    std::vector<HouseFurnitureStructure> houseFurnitureStructures;

    const std::vector<HouseFurnitureStructure>& HouseFurnitureStructures() const {
        return houseFurnitureStructures;
    }

    // The asset, or nullptr (logged) when it is missing or malformed.
    static std::shared_ptr<RoomGuidsContainer> Load();
};
HW_JSON_RECORD(RoomGuidsContainer, houseFurnitureStructures)

}  // namespace hw::house

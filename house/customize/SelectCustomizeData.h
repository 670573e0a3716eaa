#pragma once

#include <string>

#include "house/customize/RoomObjectType.h"

namespace hw::platform {
class Transform;
}

namespace hw::house {

class RoomFurnitureContainer;

// One thing of a room the player may restyle: a piece of furniture or the room's walls.
struct SelectCustomizeData {
    std::string objectGuid;
    platform::Transform* furnitureViewPoint = nullptr;     // where the camera and the marker aim
    RoomObjectType roomObjectType = RoomObjectType::None;  // None for the walls
    RoomFurnitureContainer* roomFurnitureContainer = nullptr;
    int uniqueObjectIndex = 0;  // which piece of that object, in registration order
};

// A model and skin shown on, or saved for, a piece.
struct SkinSelection {
    std::string modelGuid;
    std::string skinGuid;
};

}  // namespace hw::house

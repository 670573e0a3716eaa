#pragma once

#include <memory>
#include <string>

#include "house/customize/ModelsContainerSO.h"
#include "house/customize/RoomObjectType.h"
#include "house/customize/SkinsContainerSO.h"

namespace hw::house {

// One furniture object of a house's catalogue: its models and their skins.
struct RoomObjectContainerSO {
    house::RoomObjectType RoomObjectType = house::RoomObjectType::None;
    std::string ObjectGuid;
    std::shared_ptr<ModelsContainerSO> Models;  // may be empty
    std::shared_ptr<SkinsContainerSO> Skins;    // may be empty
};

}  // namespace hw::house

#pragma once

#include <memory>

#include "house/SkinsContainerSO.h"

namespace hw::house {

// One furnishable object of a house's catalogue.
struct RoomObjectContainerSO {
    std::shared_ptr<SkinsContainerSO> Skins;  // may be empty
};

}  // namespace hw::house

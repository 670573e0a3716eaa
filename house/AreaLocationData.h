#pragma once

#include "house/AreaType.h"

namespace hw::platform {
class Transform;
}

namespace hw::house {

class Area;

// One area of a house's unlock order: where its room is placed, and the room once built.
struct AreaLocationData {
    AreaType areaType = AreaType::None;
    platform::Transform* areaRoot = nullptr;
    Area* area = nullptr;
};

}  // namespace hw::house

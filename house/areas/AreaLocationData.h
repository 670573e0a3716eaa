#pragma once

#include "core/model/AreaType.h"

namespace hw::platform {
class Transform;
}

namespace hw::house {

class Area;

// One area of a house's unlock order: where its room is placed, and the room once built.
struct AreaLocationData {
    core::AreaType areaType = core::AreaType::None;
    platform::Transform* areaRoot = nullptr;
    Area* area = nullptr;
};

}  // namespace hw::house

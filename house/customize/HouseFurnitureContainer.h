#pragma once

#include <vector>

#include "core/model/AreaType.h"
#include "platform/engine/Component.h"

namespace hw::house {

class HouseSetFurnitureController;

struct AreasInfo {
    core::AreaType areaType = core::AreaType::None;
    HouseSetFurnitureController* setFurnitureController = nullptr;
};

// On the house: the look component of each room's walls, by area type.
class HouseFurnitureContainer : public platform::Component {
  public:
    std::vector<AreasInfo> areasInfo;

    void SetFurniture(core::AreaType areaType, int skinIndex);
    // The first entry of that area type with a component.
    bool TryGetController(core::AreaType areaType, HouseSetFurnitureController*& controller) const;
};

}  // namespace hw::house

#pragma once

#include <vector>

#include "house/customize/MaterialsGroup.h"
#include "platform/engine/Component.h"

namespace hw::platform {
class Renderer;
}

namespace hw::house {

struct FurnitureSkinData;

// One part of a room's look (walls, floor, ...) with its built-in materials per wall-skin position.
struct RoomPartInfo {
    platform::Renderer* renderer = nullptr;
    std::vector<MaterialArray> materialsInfo;
    // The part is tuned by values instead of whole materials; those values change nothing on screen yet.
    bool newCustomization = false;
};

// The look of one room inside the house asset: the renderers its wall skins dress.
class HouseSetFurnitureController : public platform::Component {
  public:
    std::vector<RoomPartInfo> roomPartsInfo;

    // Puts the skin's loaded or built-in material groups on the parts; true when a part received any.
    bool ApplySkinData(const FurnitureSkinData* skinData);
    // The built-in materials of wall-skin position skinIndex.
    void SetFurniture(int skinIndex);
};

}  // namespace hw::house

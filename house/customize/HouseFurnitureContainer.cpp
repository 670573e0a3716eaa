/*
 * Finds a room's look component by area type, either to put a wall-skin position on it or to hand
 * it to the caller. Both searches end at the first entry of that type.
 */
#include "house/customize/HouseFurnitureContainer.h"

#include "house/customize/HouseSetFurnitureController.h"

namespace hw::house {

void HouseFurnitureContainer::SetFurniture(core::AreaType areaType, int skinIndex) {
    for (const AreasInfo& info : areasInfo) {
        if (info.areaType != areaType) continue;
        if (info.setFurnitureController) info.setFurnitureController->SetFurniture(skinIndex);
        return;
    }
}

bool HouseFurnitureContainer::TryGetController(core::AreaType areaType,
                                               HouseSetFurnitureController*& controller) const {
    // Cleared first, so a false result leaves the caller with nullptr and not an older pointer.
    controller = nullptr;
    for (const AreasInfo& info : areasInfo) {
        if (info.areaType != areaType) continue;
        controller = info.setFurnitureController;
        return controller != nullptr;
    }
    return false;
}

}  // namespace hw::house

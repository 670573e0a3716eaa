/*
 * Follows the chain from the houses container to the house on show, its areas controller and its
 * buying controller, then opens room buying there. A null at one link makes the later ones null
 * too, so one check before the call covers the chain.
 */
#include "game/CurrentHouseRoomsBuilding.h"

#include <utility>

#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/areas/AreasController.h"
#include "house/buying/BuyAreaController.h"
#include "platform/runtime/Log.h"

namespace hw::game {

CurrentHouseRoomsBuilding::CurrentHouseRoomsBuilding(std::shared_ptr<house::HousesContainer> houses)
    : houses_(std::move(houses)) {}

void CurrentHouseRoomsBuilding::UnlockRoomsBuilding() {
    house::House* house = houses_ ? houses_->CurrentHouse() : nullptr;
    house::AreasController* areas = house ? house->AreasController() : nullptr;
    house::BuyAreaController* buying = areas ? areas->BuyAreaController() : nullptr;
    if (!buying) {
        platform::Log::Warning("[CurrentHouseRoomsBuilding] No house on show to open room buying in");
        return;
    }
    buying->UnlockRoomsBuilding();
}

}  // namespace hw::game

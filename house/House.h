#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/runtime/Task.h"

namespace hw::platform {
class BoxCollider;
class GameObject;
class Transform;
}  // namespace hw::platform
namespace hw::house {
class RoomObjectLoader;
}  // namespace hw::house
namespace hw::core {
class IP2PActionsController;
}
namespace hw::life {
class CustomActionsContainer;
class Door;
}  // namespace hw::life
namespace hw::work {
class HouseWorkActionsContainer;
}

namespace hw::house {

class AreasController;
class HouseFurnitureContainer;
class PeopleHousePointsContainer;
class PetHouseActionsContainer;

// The root component of a house template: what the rest of the game reaches through the current house,
// and the house's own set-up when it is instantiated. The fields are set by the house template.
class House : public platform::Component {
  public:
    platform::BoxCollider* cameraBoundsCollider = nullptr;
    std::vector<platform::GameObject*> ultralowDeviceObjectsToHide;
    std::vector<platform::GameObject*> lowDeviceObjectsToHide;
    house::AreasController* areasController = nullptr;
    std::vector<platform::Transform*> ghostMovePoints;
    house::PeopleHousePointsContainer* peopleHousePointsContainer = nullptr;
    house::PetHouseActionsContainer* petHouseActionsContainer = nullptr;
    life::CustomActionsContainer* customActionsContainer = nullptr;
    platform::Transform* furnitureZoomPoint = nullptr;
    work::HouseWorkActionsContainer* houseWorkActionsContainer = nullptr;
    std::vector<life::Door*> doors;
    house::HouseFurnitureContainer* houseFurnitureContainer = nullptr;

    platform::BoxCollider* CameraBoundsCollider() const { return cameraBoundsCollider; }
    const std::vector<platform::GameObject*>& UltralowDeviceObjectsToHide() const {
        return ultralowDeviceObjectsToHide;
    }
    const std::vector<platform::GameObject*>& LowDeviceObjectsToHide() const {
        return lowDeviceObjectsToHide;
    }
    house::AreasController* AreasController() const { return areasController; }
    const std::vector<platform::Transform*>& GhostMovePoints() const { return ghostMovePoints; }
    house::PeopleHousePointsContainer* PeopleHousePointsContainer() const {
        return peopleHousePointsContainer;
    }
    house::PetHouseActionsContainer* PetHouseActionsContainer() const { return petHouseActionsContainer; }
    life::CustomActionsContainer* CustomActionsContainer() const { return customActionsContainer; }
    platform::Transform* FurnitureZoomPoint() const { return furnitureZoomPoint; }
    work::HouseWorkActionsContainer* HouseWorkActionsContainer() const { return houseWorkActionsContainer; }
    const std::vector<life::Door*>& Doors() const { return doors; }
    house::HouseFurnitureContainer* HouseFurnitureContainer() const { return houseFurnitureContainer; }

    // Older callers' name for AreasController().
    house::AreasController* AreasControllerOf() const { return areasController; }

    // Hides what the device tier cannot afford, bounds the free camera and builds every room to its saved
    // stage. Without a camera-bounds collider the error is logged and only the bounds are skipped.
    platform::Task<> Initialize(house::RoomObjectLoader* roomObjectLoader);
    // Hands the person-to-person controller to every chase set-up of the house, inactive ones included.
    void InitializeInteractables(core::IP2PActionsController* p2pController);

    // Switches off every present entry.
    static void HideDeviceTierObjects(const std::vector<platform::GameObject*>& objects);
};

}  // namespace hw::house

#pragma once

#include <functional>
#include <memory>

#include "platform/engine/EngineEvent.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Task.h"

namespace hw::house {
class RoomObjectLoader;
}  // namespace hw::house
namespace hw::core {
class IP2PActionsController;
}

namespace hw::house {

class House;
class HouseService;

// Instantiates the loaded template of the current house in the house scene, initialises it and announces
// it. Lives for the process; the house instance belongs to the house scene.
class HousesContainer {
  public:
    // The global container has no person-to-person controller (it belongs to a house scene): the house's
    // chase set-ups get the one given here, none by default.
    using Inject = platform::Deps<HouseService, house::RoomObjectLoader>;
    HousesContainer(std::shared_ptr<HouseService> houseService,
                    std::shared_ptr<house::RoomObjectLoader> loader,
                    std::shared_ptr<core::IP2PActionsController> p2pActionsController = nullptr);
    ~HousesContainer();
    HousesContainer(const HousesContainer&) = delete;
    HousesContainer& operator=(const HousesContainer&) = delete;

    // The injection step: publishes Instance and keeps the services.
    void Construct(std::shared_ptr<HouseService> houseService,
                   std::shared_ptr<core::IP2PActionsController> p2pActionsController,
                   std::shared_ptr<house::RoomObjectLoader> roomObjectLoader);

    static HousesContainer* Instance() { return s_instance; }
    static HouseService* Service() { return s_instance ? s_instance->houseService_.get() : nullptr; }

    // Instantiates the current house, builds it and raises OnHouseLoaded.
    platform::Task<> InstantiateHouse();
    // nullptr before the first instantiation and once the house scene is torn down.
    House* CurrentHouse() const { return current_.Get(); }
    // At once when the house is there, otherwise once, on the next OnHouseLoaded.
    void WaitLoadHouse(std::function<void()> callback);
    // The house, at once or once it exists (checked every frame).
    platform::Task<House*> WaitHouseAsync();
    // A house's loaded template, for reading its authored data without an instance.
    House* GetHousePrefab(int houseIndex) const;

    platform::EngineEvent<>& OnHouseLoaded() { return onHouseLoaded_; }

  private:
    static inline HousesContainer* s_instance = nullptr;

    std::shared_ptr<HouseService> houseService_;
    std::shared_ptr<core::IP2PActionsController> p2pActionsController_;
    std::shared_ptr<house::RoomObjectLoader> roomObjectLoader_;
    platform::WeakRef<House> current_;
    platform::EngineEvent<> onHouseLoaded_;
};

}  // namespace hw::house

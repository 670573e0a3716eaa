/*
 * Turns the current house index into a live house in the scene. InstantiateHouse loads the
 * template through the house service if needed, instantiates it, records it as the current house,
 * runs its two initialisation steps and then raises the loaded event. Callers wait either by
 * callback, which hangs on that event, or by coroutine, which polls the current house.
 */
#include "house/HousesContainer.h"

#include "core/house/HouseIndexContainer.h"
#include "core/house/IP2PActionsController.h"
#include "house/House.h"
#include "house/HouseService.h"
#include "house/rooms/RoomObjectLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::house {

using namespace hw::platform;

HousesContainer::HousesContainer(std::shared_ptr<HouseService> houseService,
                                 std::shared_ptr<house::RoomObjectLoader> loader,
                                 std::shared_ptr<core::IP2PActionsController> p2pActionsController) {
    Construct(std::move(houseService), std::move(p2pActionsController), std::move(loader));
}

HousesContainer::~HousesContainer() {
    // With two containers built in turn, the second holds the pointer, so destroying the first
    // must leave it alone.
    if (s_instance == this) s_instance = nullptr;
}

void HousesContainer::Construct(std::shared_ptr<HouseService> houseService,
                                std::shared_ptr<core::IP2PActionsController> p2pActionsController,
                                std::shared_ptr<house::RoomObjectLoader> roomObjectLoader) {
    s_instance = this;
    houseService_ = std::move(houseService);
    p2pActionsController_ = std::move(p2pActionsController);
    roomObjectLoader_ = std::move(roomObjectLoader);
    Log::Info("[HousesContainer] Constructed.");
}

House* HousesContainer::GetHousePrefab(int houseIndex) const {
    return houseService_ ? houseService_->GetLoadedPrefab(houseIndex) : nullptr;
}

Task<> HousesContainer::InstantiateHouse() {
    // Read once, so loading, checking and instantiating use the same house even if the index
    // changes during the await.
    int index = core::HouseIndexContainer::Instance().HouseIndex();
    if (houseService_ && !houseService_->GetLoadedPrefab(index)) {
        // Entering a house that the pipeline did not load (or that was unloaded meanwhile) would leave the
        // scene without a house: load it here instead.
        co_await houseService_->LoadHouseAssetAsync(index);
    }
    // Also covers a null houseService_, for which GetHousePrefab returns nullptr, so the
    // dereference below is reached only with a service.
    if (!GetHousePrefab(index)) {
        Log::Error(Format("[HousesContainer] Critical: House {0} was not preloaded.", index));
        co_return;
    }
    GameObject* instance = TemplateRegistry::Global().Instantiate(houseService_->LoadedKey(index));
    House* house = instance ? instance->GetComponent<House>() : nullptr;
    if (!house) {
        // A template without a House component must not leave its instance behind in the scene.
        if (instance) GameObject::Destroy(instance);
        Log::Error(Format("[HousesContainer] Critical: House {0} was not preloaded.", index));
        co_return;
    }
    current_ = WeakRef<House>(house);
    co_await house->Initialize(roomObjectLoader_.get());
    house->InitializeInteractables(p2pActionsController_.get());
    onHouseLoaded_.Invoke();
}

void HousesContainer::WaitLoadHouse(std::function<void()> callback) {
    if (!callback) return;
    if (CurrentHouse()) {
        callback();
        return;
    }
    // The handler needs its own id to unsubscribe, but Add returns it only after the lambda is
    // built, hence the shared slot filled afterwards.
    auto id = std::make_shared<EngineEvent<>::Id>(0);
    *id = onHouseLoaded_.Add([this, id, callback = std::move(callback)] {
        onHouseLoaded_.Remove(*id);
        callback();
    });
}

Task<House*> HousesContainer::WaitHouseAsync() {
    while (!CurrentHouse()) co_await NextFrame();
    co_return CurrentHouse();
}

}  // namespace hw::house

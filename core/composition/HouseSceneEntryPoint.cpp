/*
 * Brings the house scene to life and cleans up after it. Initialize starts a coroutine that sets
 * up the camera, waits for the house, and then starts the HUD controllers and shows the game
 * screen. Dispose may arrive during that wait, so both sides share a flag that tells the coroutine
 * to stop.
 */
#include "core/composition/HouseSceneEntryPoint.h"

#include "core/assets/IAddressableService.h"
#include "core/assets/ISkinMaterialsService.h"
#include "core/loading/HouseLoadingSteps.h"
#include "house/HouseIndexContainer.h"
#include "house/HousesContainer.h"
#include "platform/runtime/Log.h"
#include "ui/camera/CameraController.h"
#include "ui/hud/EnergyViewController.h"
#include "ui/hud/MoneyViewController.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"

namespace hw::core {

using namespace hw::platform;

HouseSceneEntryPoint::HouseSceneEntryPoint(std::shared_ptr<house::HousesContainer> houses,
                                           std::shared_ptr<ui::CameraController> camera,
                                           std::shared_ptr<IAddressableService> addressables,
                                           std::shared_ptr<ISkinMaterialsService> skinMaterials,
                                           std::shared_ptr<ui::ScreenManager> screens,
                                           std::shared_ptr<ui::EnergyViewController> energyView,
                                           std::shared_ptr<ui::MoneyViewController> moneyView)
    : houses_(std::move(houses)),
      camera_(std::move(camera)),
      addressables_(std::move(addressables)),
      skinMaterials_(std::move(skinMaterials)),
      screens_(std::move(screens)),
      energyView_(std::move(energyView)),
      moneyView_(std::move(moneyView)) {}

void HouseSceneEntryPoint::Initialize() {
    // The container does not wait for the house: the call returns while the coroutine may still be
    // running.
    InitializeAsync().Forget();
}

Task<> HouseSceneEntryPoint::InitializeAsync() {
    // The flag and, below, the houses container are copied into locals, because this object may be
    // gone when the wait ends. After the wait, members may be touched only once the flag has been
    // checked.
    std::shared_ptr<bool> alive = alive_;
    if (camera_) camera_->Setup();
    auto houses = houses_;
    co_await houses->InstantiateHouse();
    if (!*alive) co_return;  // the scene was left meanwhile
    // The HUD widgets follow their services once the house is in place.
    if (energyView_) energyView_->Initialize();
    if (moneyView_) moneyView_->Initialize();
    // The house flow shows the game screen at the end of its entry steps; until it runs here, show it now.
    if (screens_) screens_->ShowScreen<ui::GameScreen>();
    started_ = true;
}

void HouseSceneEntryPoint::Dispose() {
    *alive_ = false;
    if (addressables_) addressables_->UnloadScope(PreloadFurnitureStep::ScopeId);
    auto& index = house::HouseIndexContainer::Instance();
    // A previous index of zero or more wins over the current one. With previous 2 and current 3,
    // the materials of house 2 are unloaded; with previous -1, those of house 3.
    if (skinMaterials_)
        skinMaterials_->UnloadHouseMaterials(index.PreviousHouseIndex() >= 0 ? index.PreviousHouseIndex()
                                                                             : index.HouseIndex());
}

}  // namespace hw::core

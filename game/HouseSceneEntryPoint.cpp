#include "game/HouseSceneEntryPoint.h"

#include "core/assets/IAddressableService.h"
#include "core/house/HouseIndexContainer.h"
#include "core/loading/ISceneTransitionReveal.h"
#include "events/selection/SelectPersonForCategory.h"
#include "game/WorkInstaller.h"
#include "game/loading/HouseAssetsPreparation.h"
#include "game/loading/HouseLoadingSteps.h"
#include "house/HousesContainer.h"
#include "house/customize/ISkinMaterialsService.h"
#include "house/rooms/InteractiveHelperController.h"
#include "hud/BuyPetsButtonViewController.h"
#include "hud/EnergyViewController.h"
#include "hud/HardCurrencyViewController.h"
#include "hud/MoneyViewController.h"
#include "life/DaySystemController.h"
#include "life/daylight/DayVisualController.h"
#include "life/flow/HouseFlowService.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "life/sleep/HousePeopleSleepController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/household/PeopleGrowUpController.h"
#include "people/pets/PetsController.h"
#include "platform/runtime/Log.h"
#include "progression/TrophyRoadController.h"
#include "shop/offers/RetroPackController.h"
#include "ui/camera/CameraController.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/GameplayStateChecker.h"
#include "ui/screens/ScreenManager.h"
#include "work/RentHouseController.h"

namespace hw::game {

using namespace hw::platform;

HouseSceneEntryPoint::HouseSceneEntryPoint(
    std::shared_ptr<house::HousesContainer> houses, std::shared_ptr<ui::CameraController> camera,
    std::shared_ptr<core::IAddressableService> addressables,
    std::shared_ptr<house::ISkinMaterialsService> skinMaterials, std::shared_ptr<ui::ScreenManager> screens,
    std::shared_ptr<hud::EnergyViewController> energyView,
    std::shared_ptr<hud::MoneyViewController> moneyView,
    std::shared_ptr<people::HousePeopleContainer> household,
    std::shared_ptr<life::SelectInteractivePersonController> personSelection,
    std::shared_ptr<events::SelectPersonForCategory> eventRotation,
    std::shared_ptr<people::PeopleGrowUpController> growUp, std::shared_ptr<life::HouseFlowService> houseFlow,
    std::shared_ptr<life::DaySystemController> daySystem,
    std::shared_ptr<progression::TrophyRoadController> trophyRoad,
    std::shared_ptr<core::ISceneTransitionReveal> reveal, std::shared_ptr<work::RentHouseController> rent,
    std::shared_ptr<ui::GameplayStateChecker> gameplayState,
    std::shared_ptr<hud::HardCurrencyViewController> hardCurrencyView, std::shared_ptr<HouseWork> workTasks,
    std::shared_ptr<people::PetsController> pets, std::shared_ptr<hud::BuyPetsButtonViewController> buyPets,
    std::shared_ptr<life::HousePeopleSleepController> sleep,
    std::shared_ptr<life::DayVisualController> dayVisual, std::shared_ptr<HouseAssetsPreparation> assets)
    : houses_(std::move(houses)),
      camera_(std::move(camera)),
      addressables_(std::move(addressables)),
      skinMaterials_(std::move(skinMaterials)),
      screens_(std::move(screens)),
      energyView_(std::move(energyView)),
      moneyView_(std::move(moneyView)),
      parts_{std::move(household),  std::move(personSelection), std::move(eventRotation),
             std::move(growUp),     std::move(houseFlow),       std::move(daySystem),
             std::move(trophyRoad), std::move(reveal),          std::move(rent)},
      gameplayState_(std::move(gameplayState)),
      hardCurrencyView_(std::move(hardCurrencyView)),
      workTasks_(std::move(workTasks)),
      pets_(std::move(pets)),
      buyPets_(std::move(buyPets)),
      sleep_(std::move(sleep)),
      dayVisual_(std::move(dayVisual)),
      assets_(std::move(assets)),
      householdRef_(parts_.household.get()),
      rentRef_(parts_.rent.get()),
      screensRef_(screens_.get()) {}

void HouseSceneEntryPoint::Initialize() {
    InitializeAsync().Forget();
}

Task<> HouseSceneEntryPoint::InitializeAsync() {
    std::shared_ptr<bool> alive = alive_;
    // Entered straight from another scene (the mini-games), the house's assets are not in yet.
    if (auto assets = assets_) {
        co_await assets->EnsureLoaded();
        if (!*alive) co_return;
    }
    // The clock is read again for this house; the house's trophy-road data follows the house index.
    if (parts_.daySystem) parts_.daySystem->Setup();
    if (parts_.trophyRoad) parts_.trophyRoad->LoadCurrentHouseData();
    if (camera_) camera_->Setup();
    auto houses = houses_;
    co_await houses->InstantiateHouse();
    if (!*alive) co_return;  // the scene was left meanwhile
    if (auto reveal = parts_.reveal) {
        co_await reveal->RevealIfPendingAsync(CancellationToken::None());
        if (!*alive) co_return;
    }
    if (pets_) pets_->CreatePets();
    SetUpHousehold();
    // The household is in: a night goes on in bed.
    if (sleep_) sleep_->Setup();
    // The HUD widgets follow their services once the house is in place.
    if (energyView_) energyView_->Initialize();
    if (moneyView_) moneyView_->Initialize();
    if (hardCurrencyView_) hardCurrencyView_->Initialize();
    // After the pets and the rent visit: the offers leave out the kinds in the house.
    if (buyPets_) buyPets_->Initialize();
    started_ = true;
    // A rent visit keeps the scene's own light.
    if (dayVisual_ && !rentVisit_) dayVisual_->Setup(parts_.daySystem);
    if (rentVisit_) {
        // A look at a house the player has left: no growing up and no house flow, only the HUD.
        if (screens_) screens_->ShowScreen<ui::GameScreen>();
        co_return;
    }
    if (parts_.growUp) parts_.growUp->Setup();
    // Work runs only in the house the player lives in.
    if (workTasks_) workTasks_->Setup();
    // Last: the first-time sequence or the entry steps, then the game screen and the HUD flow.
    if (parts_.houseFlow) {
        parts_.houseFlow->Setup();
    } else if (screens_) {
        screens_->ShowScreen<ui::GameScreen>();
    }
}

void HouseSceneEntryPoint::SetUpHousehold() {
    if (parts_.personSelection) parts_.personSelection->Setup();
    if (parts_.household) parts_.household->LoadAllPeople();
    // Whose turn the next event is follows the household just loaded.
    if (parts_.eventRotation) parts_.eventRotation->Setup();
    if (parts_.personSelection) parts_.personSelection->SetRandomPersonActive();
    // The retro pack's owned skins are unlocked again with every house.
    if (auto* retroPack = shop::RetroPackController::Instance()) retroPack->Setup();
    if (parts_.rent) parts_.rent->Setup();
    rentVisit_ = IsRentVisit();
    // After the rent check: a visit to a left house shows no highlight.
    if (auto* highlight = house::InteractiveHelperController::Instance()) {
        highlight->Setup();
        if (rentVisit_) highlight->StopShowing();
    }
}

bool HouseSceneEntryPoint::IsRentVisit() const {
    const work::RentHouseController* rent = rentRef_.Get();
    return rent != nullptr && rent->IsRentActive();
}

void HouseSceneEntryPoint::Dispose() {
    *alive_ = false;
    if (gameplayState_) gameplayState_->Clear();
    if (parts_.eventRotation) parts_.eventRotation->Dispose();
    // The people are scene objects: when the scene goes, they went with it.
    if (people::HousePeopleContainer* household = householdRef_.Get()) household->DeleteAllPeople();
    if (pets_) pets_->RemovePets();
    if (ui::ScreenManager* screens = screensRef_.Get()) screens->HideCurrentScreen(true);
    if (addressables_) addressables_->UnloadScope(PreloadFurnitureStep::ScopeId);
    PreparedHouseAssets::Index() = -1;
    auto& index = core::HouseIndexContainer::Instance();
    if (skinMaterials_)
        skinMaterials_->UnloadHouseMaterials(index.PreviousHouseIndex() >= 0 ? index.PreviousHouseIndex()
                                                                             : index.HouseIndex());
}

}  // namespace hw::game

/*
 * Runs a house scene from entry to exit through one coroutine that Initialize launches and does
 * not wait for. It can pause for the assets, the house and the reveal; after the last pause the
 * pets, the household and the HUD follow in one go, then either the plain game screen of a rent
 * visit or growing up, work and the house flow. Dispose can come during a pause, so both share
 * alive_ and the coroutine stops once it is false. The houses container is required, while other
 * null dependencies skip their step.
 */
#pragma once

#include <memory>

#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/EntryPoints.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Task.h"

namespace hw::ui {
class CameraController;
class GameplayStateChecker;
class ScreenManager;
}  // namespace hw::ui
namespace hw::hud {
class BuyPetsButtonViewController;
class EnergyViewController;
class HardCurrencyViewController;
class MoneyViewController;
}  // namespace hw::hud

namespace hw::house {
class HousesContainer;
}
namespace hw::people {
class HousePeopleContainer;
class PeopleGrowUpController;
class PetsController;
}  // namespace hw::people
namespace hw::life {
class DaySystemController;
class DayVisualController;
class HouseFlowService;
class HousePeopleSleepController;
class SelectInteractivePersonController;
}  // namespace hw::life
namespace hw::events {
class SelectPersonForCategory;
}
namespace hw::progression {
class TrophyRoadController;
}
namespace hw::work {
class RentHouseController;
}

namespace hw::core {
class IAddressableService;
class ISceneTransitionReveal;
}  // namespace hw::core

namespace hw::house {
class ISkinMaterialsService;
}  // namespace hw::house

namespace hw::game {

class HouseAssetsPreparation;
class HouseWork;

// Started after the house scene's container is built: sets up the day clock and the camera, instantiates
// the house, reveals the scene, brings in the household and hands over to the house flow; on leaving the
// scene it clears what the scene created.
class HouseSceneEntryPoint final : public platform::IInitializable, public platform::IDisposable {
  public:
    using Inject =
        platform::Deps<house::HousesContainer, ui::CameraController, core::IAddressableService,
                       house::ISkinMaterialsService, ui::ScreenManager, hud::EnergyViewController,
                       hud::MoneyViewController, people::HousePeopleContainer,
                       life::SelectInteractivePersonController, events::SelectPersonForCategory,
                       people::PeopleGrowUpController, life::HouseFlowService, life::DaySystemController,
                       progression::TrophyRoadController, core::ISceneTransitionReveal,
                       work::RentHouseController, ui::GameplayStateChecker, hud::HardCurrencyViewController,
                       HouseWork, people::PetsController, hud::BuyPetsButtonViewController,
                       life::HousePeopleSleepController, life::DayVisualController, HouseAssetsPreparation>;
    // The parameters stand in the order of the Inject list; keep the two in step. Without the last
    // three there is no sleep setup, no day light setup and no wait for assets.
    HouseSceneEntryPoint(std::shared_ptr<house::HousesContainer> houses,
                         std::shared_ptr<ui::CameraController> camera,
                         std::shared_ptr<core::IAddressableService> addressables,
                         std::shared_ptr<house::ISkinMaterialsService> skinMaterials,
                         std::shared_ptr<ui::ScreenManager> screens,
                         std::shared_ptr<hud::EnergyViewController> energyView,
                         std::shared_ptr<hud::MoneyViewController> moneyView,
                         std::shared_ptr<people::HousePeopleContainer> household,
                         std::shared_ptr<life::SelectInteractivePersonController> personSelection,
                         std::shared_ptr<events::SelectPersonForCategory> eventRotation,
                         std::shared_ptr<people::PeopleGrowUpController> growUp,
                         std::shared_ptr<life::HouseFlowService> houseFlow,
                         std::shared_ptr<life::DaySystemController> daySystem,
                         std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                         std::shared_ptr<core::ISceneTransitionReveal> reveal,
                         std::shared_ptr<work::RentHouseController> rent,
                         std::shared_ptr<ui::GameplayStateChecker> gameplayState,
                         std::shared_ptr<hud::HardCurrencyViewController> hardCurrencyView,
                         std::shared_ptr<HouseWork> workTasks, std::shared_ptr<people::PetsController> pets,
                         std::shared_ptr<hud::BuyPetsButtonViewController> buyPets,
                         std::shared_ptr<life::HousePeopleSleepController> sleep = nullptr,
                         std::shared_ptr<life::DayVisualController> dayVisual = nullptr,
                         std::shared_ptr<HouseAssetsPreparation> assets = nullptr);

    // May return before the house exists, since the coroutine is left to finish by itself;
    // IsStarted tells when the HUD is up.
    void Initialize() override;
    // Clears alive_ first, so a paused coroutine ends at its next check. Materials are unloaded
    // for the previous house index when there is one, because a move has already changed the
    // current index: previous 2 and current 3 unloads 2, previous -1 and current 3 unloads 3.
    void Dispose() override;
    bool IsStarted() const { return started_; }

  private:
    // What the entry point sets up in the house, apart from the house and its camera.
    struct HouseParts {
        // The constructor fills this struct by position, so the field order has to match its
        // initializer list.
        std::shared_ptr<people::HousePeopleContainer> household;
        std::shared_ptr<life::SelectInteractivePersonController> personSelection;
        std::shared_ptr<events::SelectPersonForCategory> eventRotation;
        std::shared_ptr<people::PeopleGrowUpController> growUp;
        std::shared_ptr<life::HouseFlowService> houseFlow;
        std::shared_ptr<life::DaySystemController> daySystem;
        std::shared_ptr<progression::TrophyRoadController> trophyRoad;
        std::shared_ptr<core::ISceneTransitionReveal> reveal;
        std::shared_ptr<work::RentHouseController> rent;
    };

    // Keeps alive_ and the awaited service in locals, because this object may be gone when an
    // await resumes; the copied flag is checked before a member is touched again.
    platform::Task<> InitializeAsync();
    // The active person is picked only after the people are loaded, and the rent state is read
    // only after the rent controller's Setup.
    void SetUpHousehold();
    // Also false when the rent controller was not given or has been destroyed.
    bool IsRentVisit() const;

    std::shared_ptr<house::HousesContainer> houses_;
    std::shared_ptr<ui::CameraController> camera_;
    std::shared_ptr<core::IAddressableService> addressables_;
    std::shared_ptr<house::ISkinMaterialsService> skinMaterials_;
    std::shared_ptr<ui::ScreenManager> screens_;
    std::shared_ptr<hud::EnergyViewController> energyView_;
    std::shared_ptr<hud::MoneyViewController> moneyView_;
    HouseParts parts_;
    // Its registrations belong to this scene: the ground buttons' focus, the work timers.
    std::shared_ptr<ui::GameplayStateChecker> gameplayState_;
    std::shared_ptr<hud::HardCurrencyViewController> hardCurrencyView_;
    std::shared_ptr<HouseWork> workTasks_;
    std::shared_ptr<people::PetsController> pets_;
    std::shared_ptr<hud::BuyPetsButtonViewController> buyPets_;
    std::shared_ptr<life::HousePeopleSleepController> sleep_;
    std::shared_ptr<life::DayVisualController> dayVisual_;
    std::shared_ptr<HouseAssetsPreparation> assets_;
    // The scene's objects are destroyed before its container is disposed: these tell which are left.
    platform::WeakRef<people::HousePeopleContainer> householdRef_;
    // The refs are built from parts_ and screens_, which must stay declared above them: members
    // are initialized in declaration order.
    platform::WeakRef<work::RentHouseController> rentRef_;
    platform::WeakRef<ui::ScreenManager> screensRef_;
    // Shared so that the coroutine's copy outlives this object; once Dispose sets it to false it
    // stays so.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Set after the HUD widgets and before the light, growing up, work and house flow; Dispose
    // does not reset it.
    bool started_ = false;
    // Stored by SetUpHousehold and false before that; code that depends on it has to run later.
    bool rentVisit_ = false;
};

}  // namespace hw::game

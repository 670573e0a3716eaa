/*
 * Registers the farm's people, entry flow and HUD buttons with a container builder, split into
 * modules so that a container can take just the parts it needs. Plain services are registered as
 * singletons and resolved on demand, while the HUD parts are registered as entry points. The
 * people spawn settings are built by a factory, because their values come from the farm
 * configuration and from the location view. The two field-expansion buttons share one small entry
 * point that starts them in a fixed order.
 */
#include "farm/orders/shell/FarmShellModules.h"

#include "core/loading/ILoadingSessionIntent.h"
#include "core/loading/ISceneTransitionCover.h"
#include "farm/fields/FarmConfig.h"
#include "farm/fields/LocationView.h"
#include "farm/fields/expansion/MoreFieldsHudButtonControllers.h"
#include "farm/fields/input/IWorldClickHandler.h"
#include "farm/fields/plots/FarmPlotsService.h"
#include "farm/fields/plots/PlotsRegistry.h"
#include "farm/orders/shell/badges/FarmNotificationService.h"
#include "farm/orders/shell/entry/FarmEntryFlowRunner.h"
#include "farm/orders/shell/entry/FarmIntroCutsceneController.h"
#include "farm/orders/shell/hud/GameScreenHudOrchestrator.h"
#include "farm/orders/shell/people/FarmIdlePoints.h"
#include "farm/orders/shell/people/FarmPeopleRegistry.h"
#include "farm/orders/shell/people/FarmPeopleSpawner.h"
#include "farm/orders/shell/people/FarmPersonClickHandler.h"
#include "farm/orders/shell/trips/FarmTripButtonControllers.h"
#include "farm/orders/shell/trips/TransitionToFarmHelper.h"
#include "people/clothes/PeopleCurrentClothContainer.h"
#include "people/household/HousePeopleContainer.h"
#include "people/household/ISelectedPersonForFarmPersistence.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/runtime/ContainerBuilder.h"
#include "platform/runtime/IObjectResolver.h"
#include "progression/TrophyRoadController.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/camera/CameraController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/IGameScreenViewGateway.h"
#include "ui/screens/ScreenManager.h"
#include "ui/screens/ViewsHudActivityService.h"
#include "ui/transition/SceneTransitionUiBlocker.h"

namespace hw::farm {

using platform::Lifetime;

namespace {

// Starts the two field-expansion buttons, flowers first.
class FarmHudOffersHudEntryPoint final : public platform::IInitializable {
  public:
    using Inject =
        platform::Deps<MoreFieldsFlowersHudButtonController, MoreFieldsVegetablesHudButtonController>;
    FarmHudOffersHudEntryPoint(std::shared_ptr<MoreFieldsFlowersHudButtonController> flowers,
                               std::shared_ptr<MoreFieldsVegetablesHudButtonController> vegetables)
        : flowers_(std::move(flowers)), vegetables_(std::move(vegetables)) {}
    void Initialize() override {
        // Each controller is tested on its own, so a missing flowers button does not keep the
        // vegetables button from starting.
        if (flowers_) flowers_->Initialize();
        if (vegetables_) vegetables_->Initialize();
    }

  private:
    std::shared_ptr<MoreFieldsFlowersHudButtonController> flowers_;
    std::shared_ptr<MoreFieldsVegetablesHudButtonController> vegetables_;
};

}  // namespace

void FarmPeopleModule::Configure(platform::ContainerBuilder& builder) {
    builder.Register<FarmPeopleRegistry>(Lifetime::Singleton);
    // The plots service is registered here too, so a container that leaves out the people module
    // does not get it from this code.
    builder.Register<FarmPlotsService>(Lifetime::Singleton);
    builder.RegisterFactory<FarmPeopleSpawnSettings>([](platform::IObjectResolver& r) {
        auto settings = std::make_shared<FarmPeopleSpawnSettings>();
        // Read when the factory runs, not when the module is configured, so the configuration
        // instance has to be available by then.
        settings->personTemplate = FarmConfig::Instance().personTemplate;
        // The location view is optional. Without one the settings are still returned, with the
        // template set and SpawnPoints left at its default.
        if (auto location = r.TryResolve<LocationView>())
            settings->SpawnPoints =
                FarmPeopleSpawnSettings::BuildSpawnPoints(location->PeopleSpawnPointsContainer);
        return settings;
    });
    builder.Register<FarmPeopleSpawner>(Lifetime::Singleton);
    builder.Register<LocationIdlePointsProvider>(Lifetime::Singleton).As<IFarmIdlePointsProvider>();
    // Registered under its own type and under the click-handler interface; being a singleton, both
    // lead to the same object.
    builder.Register<FarmPersonClickHandler>(Lifetime::Singleton).AsSelf().As<IWorldClickHandler>();
}

void FarmEntryFlowModule::Configure(platform::ContainerBuilder& builder) {
    // Registered by its interface, so users should ask for IFarmIntroCutsceneController rather
    // than the concrete class.
    builder.Register<FarmIntroCutsceneController>(Lifetime::Singleton).As<IFarmIntroCutsceneController>();
    builder.Register<FarmFirstTimeCutsceneEntryStep>(Lifetime::Singleton).As<IFarmEntryStep>();
    builder.Register<FarmEntryFlowRunner>(Lifetime::Singleton);
}

void FarmHudFarmModule::Configure(platform::ContainerBuilder& builder) {
    builder.RegisterEntryPoint<FarmToHouseButtonController>().AsSelf();
}

void FarmHudOffersModule::Configure(platform::ContainerBuilder& builder) {
    // The entry point class is local to this source file, so no other code can ask for it by type.
    // Its two button controllers are not registered in this method, so the container needs them
    // from another registration.
    builder.RegisterEntryPoint<FarmHudOffersHudEntryPoint>();
}

void FarmHudHouseModule::Configure(platform::ContainerBuilder& builder) {
    // Comes with the house-side button, so a container configured only with the farm-side HUD
    // module does not receive this helper from it.
    builder.Register<TransitionToFarmHelper>(Lifetime::Singleton);
    builder.RegisterEntryPoint<HouseToFarmButtonController>().AsSelf();
}

}  // namespace hw::farm

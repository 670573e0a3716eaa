/*
 * Registers the rent of the left houses as scene-wide singletons, then uses a build callback to
 * start the HUD button's controller.
 */
#include "game/LocationsInstaller.h"

#include "core/economy/MoneyController.h"
#include "platform/runtime/ContainerBuilder.h"
#include "platform/runtime/IObjectResolver.h"
#include "progression/TrophyRoadController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenManager.h"
#include "work/DoubleRentController.h"
#include "work/locations/LocationsButtonViewController.h"
#include "work/locations/LocationsPopupController.h"
#include "work/rent/RentIncomeContainer.h"

namespace hw::game {

void InstallLocationsSceneServices(platform::ContainerBuilder& builder) {
    // Both registrations lead to one singleton, so code asking for the interface and code asking
    // for the class share the same rent state.
    builder.Register<work::RentIncomeContainer>(platform::Lifetime::Singleton)
        .AsSelf()
        .As<work::IRentIncomeContainer>();
    builder.Register<work::LocationsPopupController>(platform::Lifetime::Singleton);
    builder.Register<work::LocationsButtonViewController>(platform::Lifetime::Singleton);
    builder.RegisterBuildCallback([](platform::IObjectResolver& resolver) {
        resolver.Resolve<work::LocationsButtonViewController>()->Initialize();
    });
}

}  // namespace hw::game

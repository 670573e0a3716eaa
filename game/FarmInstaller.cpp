/*
 * Registers the farm services that live in the global container, and lets the farm's HUD module
 * add its part to the house scene. Most services are singletons published under an interface as
 * well, so that code outside the farm can use them without knowing the farm's types. Two view
 * lists are built here as plain data: one for the normal farm HUD and one for its tutorial.
 */
#include "game/FarmInstaller.h"

#include "core/economy/HardCurrencyController.h"
#include "core/economy/INotEnoughFlow.h"
#include "farm/fields/UnlockedGrowObjectsSaveService.h"
#include "farm/fields/barn/UIStorageView.h"
#include "farm/fields/expansion/MoreFieldsHudButtonViews.h"
#include "farm/fields/expansion/MoreFieldsOfferController.h"
#include "farm/fields/plots/PlotTimerPersistenceService.h"
#include "farm/orders/crops/board/HudOrderViews.h"
#include "farm/orders/crops/pool/OrdersConfigRemote.h"
#include "farm/orders/shell/FarmShellModules.h"
#include "farm/orders/shell/badges/FarmNotificationService.h"
#include "farm/orders/shell/hud/FarmView.h"
#include "farm/orders/shell/hud/GameScreenHudOrchestrator.h"
#include "farm/orders/tutorial/FarmTutorialInterstitialGate.h"
#include "farm/orders/tutorial/FarmTutorialVisibleViews.h"
#include "hud/AdsSkipTicketsView.h"
#include "hud/HardCurrencyView.h"
#include "hud/MoneyView.h"
#include "hud/OpenSettingsButtonView.h"
#include "platform/runtime/ContainerBuilder.h"
#include "progression/TrophyRoadController.h"
#include "progression/farm/GlobalFarmProgressionService.h"
#include "progression/trophy_road/TrophyRoadButtonView.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/IGameScreenViewGateway.h"
#include "ui/screens/ScreenManager.h"
#include "ui/transition/SceneTransitionUiBlocker.h"
#include "ui/tutorial/TutorialFocusWindow.h"
#include "ui/tutorial/TutorialViewController.h"

namespace hw::game::FarmInstaller {

using platform::Lifetime;
using ui::ViewTypeOf;

namespace {

// The views that stay on the farm's HUD, in the farm's order. The offers' HUD buttons join in their
// places of this list as they are built (shop, ad offer, starter pack, next house, double rent, job
// offer, premium road, hot offer, retro pack).
std::vector<ui::ViewType> FarmSceneVisibleViewTypes() {
    // The order of the entries matters, so a new view goes in at its intended place and not simply
    // at the end.
    return {ViewTypeOf<farm::FarmView>(),
            ViewTypeOf<hud::MoneyView>(),
            ViewTypeOf<hud::OpenSettingsButtonView>(),
            ViewTypeOf<hud::AdsSkipTicketsView>(),
            ViewTypeOf<hud::HardCurrencyView>(),
            ViewTypeOf<progression::TrophyRoadButtonView>(),
            ViewTypeOf<farm::MoreFieldsFlowersHudButtonView>(),
            ViewTypeOf<farm::MoreFieldsVegetablesHudButtonView>()};
}

// What the farm tutorial keeps on screen.
std::vector<ui::ViewType> FarmTutorialVisibleViewTypes() {
    // Differs from the normal list in both directions: settings, the trophy road and the two field
    // offers are left out, while the storage views and the order view are added. A view wanted in
    // both situations must be put in both lists.
    return {ViewTypeOf<farm::FarmView>(),        ViewTypeOf<hud::MoneyView>(),
            ViewTypeOf<hud::HardCurrencyView>(), ViewTypeOf<hud::AdsSkipTicketsView>(),
            ViewTypeOf<farm::StorageHudView>(),  ViewTypeOf<farm::UIHudOrderView>(),
            ViewTypeOf<farm::UIStorageView>()};
}

}  // namespace

void InstallGlobal(platform::ContainerBuilder& builder) {
    builder.Register<progression::GlobalFarmProgressionPersistence>(Lifetime::Singleton);
    builder.Register<progression::GlobalFarmProgressionService>(Lifetime::Singleton);
    // The orders' configuration lives for the process; its remote key changes it on each farm visit.
    auto ordersConfig = std::make_shared<farm::OrdersConfig>(farm::OrdersConfig::Instance());
    // The container and the remote applier below receive the same object, so values the applier
    // changes are seen by whoever resolved the configuration earlier. Giving the applier its own
    // copy would break that.
    builder.RegisterInstance(ordersConfig);
    builder.RegisterInstance(std::make_shared<farm::OrdersRemoteConfigApplier>(ordersConfig))
        .As<services::IRemoteApplier>();
    // Loads the badges when the global container starts, before the global controllers.
    builder.RegisterEntryPoint<farm::FarmNotificationService>().AsSelf().As<core::INewCultureBadge>();
    builder
        .RegisterFactory<farm::PlotTimerPersistenceService>(
            [](platform::IObjectResolver&) { return std::make_shared<farm::PlotTimerPersistenceService>(); })
        .AsSelf()
        .As<farm::IPlotTimerPersistenceService>();
    // Published under its own type for the farm and under the core interface for code that only
    // asks about unlocks.
    builder.Register<farm::UnlockedGrowObjectsSaveService>(Lifetime::Singleton)
        .AsSelf()
        .As<core::IGrowObjectUnlocks>();
    builder.Register<farm::MoreFieldsOfferController>(Lifetime::Singleton);
    // Both lists are vectors of ViewType, so each is wrapped in a type of its own; registered as
    // bare vectors, they could not be told apart when resolved.
    builder.RegisterInstance(std::make_shared<farm::FarmLocationHudViewTypes>(
        farm::FarmLocationHudViewTypes{FarmSceneVisibleViewTypes()}));
    builder.RegisterInstance(
        std::make_shared<farm::FarmTutorialVisibleViews>(FarmTutorialVisibleViewTypes()));
    builder.Register<farm::GameScreenHudOrchestrator>(Lifetime::Singleton)
        .AsSelf()
        .As<core::IGameScreenHudOrchestrator>();
    // One gate with two roles: the general interstitial code sees it as a display gate, and the
    // farm tutorial reaches it through the farm's interface. It is not registered under its own
    // type.
    builder.Register<farm::FarmTutorialInterstitialGate>(Lifetime::Singleton)
        .As<life::IInterstitialDisplayGate>()
        .As<farm::IFarmTutorialInterstitialGate>();
}

void InstallHouseScene(platform::ContainerBuilder& builder) {
    // The module is a temporary that is gone after this statement, so its registrations must not
    // keep a pointer to it.
    farm::FarmHudHouseModule().Configure(builder);
}

}  // namespace hw::game::FarmInstaller

/*
 * Puts together the orders part of a farm visit: the order pool with its timers and persistence,
 * the HUD cards, the pickup truck and the notification badges. Configure tells the container what
 * exists and under which types it can be asked for. OrdersEntryPoint::Initialize then starts the
 * parts in a fixed sequence, from the pool to the badges. A new service needs a registration in
 * the first, and a step in the second if it has start-up work of its own.
 */
#include "farm/orders/crops/OrdersModule.h"

#include "core/assets/IAddressableSpawnService.h"
#include "core/economy/StatItemsApplier.h"
#include "core/feedback/UIButtonManager.h"
#include "core/progression/IGrowObjectUnlocks.h"
#include "farm/fields/FarmPopups.h"
#include "farm/fields/LocationView.h"
#include "farm/fields/barn/IInventoryService.h"
#include "farm/fields/input/IWorldClickHandler.h"
#include "farm/fields/plots/IPlotClickAction.h"
#include "farm/fields/plots/PlotsRegistry.h"
#include "farm/fields/plots/SelectPlotActionService.h"
#include "farm/orders/crops/board/FarmOrderQuickPlantHintService.h"
#include "farm/orders/crops/board/HudOffersController.h"
#include "farm/orders/crops/board/OrdersPoolResetTimerViewsController.h"
#include "farm/orders/crops/pickup/OrdersPickupCollectViewsController.h"
#include "farm/orders/crops/pickup/OrdersPickupService.h"
#include "farm/orders/crops/pickup/PickupClickHandler.h"
#include "farm/orders/crops/pickup/PickupTruckVisualsConfig.h"
#include "farm/orders/crops/pickup/PickupView.h"
#include "farm/orders/crops/pickup/PickupViewController.h"
#include "house/rooms/InteractiveHelperController.h"
#include "farm/orders/crops/pool/OrderMultipliers.h"
#include "farm/orders/crops/pool/OrderSelector.h"
#include "farm/orders/crops/pool/OrdersConfigRemote.h"
#include "farm/orders/crops/pool/OrdersPoolPersistence.h"
#include "farm/orders/crops/pool/OrdersPoolService.h"
#include "farm/orders/crops/pool/OrdersPoolTimers.h"
#include "farm/orders/crops/pool/PersistentTimerService.h"
#include "farm/orders/shell/badges/FarmNotificationService.h"
#include "farm/orders/shell/badges/FarmOrderNotificationStateUpdater.h"
#include "farm/orders/shell/hud/GameScreenHudOrchestrator.h"
#include "farm/orders/tutorial/FarmTutorialOrdersUiGate.h"
#include "farm/orders/tutorial/FarmTutorialSettings.h"
#include "platform/engine/AssetService.h"
#include "platform/runtime/ContainerBuilder.h"
#include "services/analytics/AnalyticsController.h"
#include "services/config/IConfigService.h"
#include "ui/camera/CameraController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ViewsHudActivityService.h"
#include "ui/views/WorldToUIFollower.h"

namespace hw::farm {

using platform::Lifetime;

void OrdersModule::Configure(platform::ContainerBuilder& builder) {
    // A visit's copies of the authored assets.
    builder.RegisterInstance(std::make_shared<OrdersCatalog>(OrdersCatalog::Instance()));
    // The shared pointer owns a copy made from the static instance, so assigning to the copy's own
    // fields leaves that instance unchanged.
    builder.RegisterInstance(std::make_shared<OrderMultipliersConfig>(OrderMultipliersConfig::Instance()));
    builder.Register<PersistentTimerService>(Lifetime::Singleton);
    builder.Register<OrdersPoolService>(Lifetime::Singleton);
    builder.Register<OrderMultipliersService>(Lifetime::Singleton);
    builder.Register<OrdersPoolPersistence>(Lifetime::Singleton);
    builder.Register<OrdersPoolResetTimer>(Lifetime::Singleton);
    builder.Register<SpecialOrdersPoolResetTimer>(Lifetime::Singleton);
    builder.Register<GlobalOrdersResetTimer>(Lifetime::Singleton);
    builder.Register<OrderSelector>(Lifetime::Singleton);
    // Registered under its own type and under the interface, so one consumer can ask for the
    // controller and another for just the view provider.
    builder.Register<HudOffersController>(Lifetime::Singleton).AsSelf().As<IHudOrderViewProvider>();
    builder.Register<OrdersPickupService>(Lifetime::Singleton);
    builder.Register<OrdersPickupCollectViewsController>(Lifetime::Singleton);
    builder.Register<OrdersPoolResetTimerViewsController>(Lifetime::Singleton);
    // The config is held in a local because it is used twice: the cargo templates are registered
    // from it and the container then hands out the same object.
    auto visuals = std::make_shared<PickupTruckVisualsConfig>(PickupTruckVisualsConfig::Instance());
    // Unlike the registrations around it, this acts at once, on the default asset service, so the
    // templates are registered before Configure returns.
    RegisterPickupCargoTemplates(platform::AssetService::Default(), *visuals);
    builder.RegisterInstance(visuals).AsSelf().As<IFarmAddressableAssetContributor>();
    builder.Register<PickupViewController>(Lifetime::Singleton);
    // Exposed here through the click handler interface, which is how the code that dispatches
    // world clicks can pick it up without knowing about pickups.
    builder.Register<PickupClickHandler>(Lifetime::Singleton).As<IWorldClickHandler>();
    builder.Register<FarmTutorialOrdersUiGate>(Lifetime::Singleton);
    builder.Register<FarmOrderQuickPlantHintService>(Lifetime::Singleton);
    builder.Register<FarmOrderNotificationStateUpdater>(Lifetime::Singleton);
    builder.RegisterEntryPoint<OrdersConfigRemoteEntryPoint>();
    // This entry point is what leads to Initialize below; the registrations above do not call it
    // themselves.
    builder.RegisterEntryPoint<OrdersEntryPoint>();
}

// Each part is optional: a null one skips its own step and the rest still start. The pool goes
// first, so it is already initialized when the later parts start.
void OrdersEntryPoint::Initialize() {
    if (pool_) pool_->Initialize();
    if (cards_) cards_->Initialize();
    if (pickup_) pickup_->Initialize();
    if (collect_) collect_->Initialize();
    if (countdown_) countdown_->Initialize();
    // Badges are bound last, after the pool, cards and pickup parts have run their own start-up,
    // so binding does not meet them half started.
    if (badges_) badges_->Bind();
}

}  // namespace hw::farm

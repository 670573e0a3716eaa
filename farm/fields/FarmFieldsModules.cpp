/*
 * Tells the farm scope's container which services make up the fields and the barn, one module per
 * feature. The Configure methods only register types, each as a singleton, so the objects of a
 * scope share one instance of each service. A service registered with As is offered under that
 * interface, and AsSelf keeps its concrete type available as well. The modules share no state of
 * their own and meet only through the builder they are given.
 */
#include "farm/fields/FarmFieldsModules.h"

#include "core/economy/MoneyController.h"
#include "core/progression/IGrowObjectUnlocks.h"
#include "farm/fields/FarmPopups.h"
#include "farm/fields/FarmTooltip.h"
#include "farm/fields/FarmTrophyRoad.h"
#include "farm/fields/ILowCashOffer.h"
#include "farm/fields/LocationView.h"
#include "farm/fields/barn/InventoryService.h"
#include "farm/fields/barn/StorageViewController.h"
#include "farm/fields/expansion/MoreFieldsHudButtonControllers.h"
#include "farm/fields/expansion/MoreFieldsOfferController.h"
#include "farm/fields/input/BarnClickHandler.h"
#include "farm/fields/input/PlotClickHandler.h"
#include "farm/fields/input/WorldClickHandlerService.h"
#include "farm/fields/plots/BuyPlotService.h"
#include "farm/fields/plots/PlotActionMenuProvider.h"
#include "farm/fields/plots/PlotActionMenuView.h"
#include "farm/fields/plots/PlotBuyViewsController.h"
#include "farm/fields/plots/PlotClickActions.h"
#include "farm/fields/plots/PlotSkipService.h"
#include "farm/fields/plots/PlotUnlockProgressionService.h"
#include "farm/fields/plots/PlotsRegistry.h"
#include "farm/fields/plots/SelectPlotActionService.h"
#include "farm/fields/plots/SetupGrowObjectPopupController.h"
#include "farm/orders/shell/hud/GameScreenHudOrchestrator.h"
#include "farm/orders/tutorial/FarmTutorialGates.h"
#include "platform/runtime/ContainerBuilder.h"
#include "progression/TrophyRoadController.h"
#include "progression/farm/GlobalFarmProgressionService.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/RewardVideoController.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/camera/CameraController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/IGameScreenViewGateway.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/WorldToUIFollower.h"

namespace hw::farm {

using platform::Lifetime;

void FarmClickModule::Configure(platform::ContainerBuilder& builder) {
    // One registration under two types, so users of the class and users of the interface reach the
    // same dispatcher and the same handlers.
    builder.Register<WorldClickHandlerService>(Lifetime::Singleton).AsSelf().As<IWorldClickHandlerService>();
    // Both handlers share one interface and are not offered under their own types. Which is asked
    // first is a matter of click priority, where FarmConfig's defaults put plots (30) before the
    // barn (20), and not of the order here.
    builder.Register<PlotClickHandler>(Lifetime::Singleton).As<IWorldClickHandler>();
    builder.Register<BarnClickHandler>(Lifetime::Singleton).As<IWorldClickHandler>();
}

void PlotActionsModule::Configure(platform::ContainerBuilder& builder) {
    builder.Register<FarmPopups>(Lifetime::Singleton);
    builder.Register<FarmTooltip>(Lifetime::Singleton);
    builder.Register<FarmTrophyRoad>(Lifetime::Singleton);
    // The four actions are likewise known only as IPlotClickAction, so code that needs one
    // particular action cannot ask for it by class.
    builder.Register<SetupGrowObjectClickAction>(Lifetime::Singleton).As<IPlotClickAction>();
    builder.Register<CollectPlotClickAction>(Lifetime::Singleton).As<IPlotClickAction>();
    builder.Register<UpgradePlotClickAction>(Lifetime::Singleton).As<IPlotClickAction>();
    builder.Register<RemoveGrowingPlotClickAction>(Lifetime::Singleton).As<IPlotClickAction>();
    builder.Register<SelectPlotActionService>(Lifetime::Singleton);
    builder.Register<PlotActionMenuProvider>(Lifetime::Singleton).AsSelf().As<IPlotActionMenuProvider>();
}

void GrowObjectsModule::Configure(platform::ContainerBuilder& builder) {
    // The popup controller also answers whether a planting drag is active. Both roles must stay on
    // this one registration, since a second instance would not know of the first one's drag.
    builder.Register<SetupGrowObjectPopupController>(Lifetime::Singleton)
        .AsSelf()
        .As<IPlantingDragActiveProvider>();
    builder.Register<PlotSkipService>(Lifetime::Singleton);
}

void StorageModule::Configure(platform::ContainerBuilder& builder) {
    // The barn's contents have to be one shared object: crops put in through the interface must be
    // the ones seen through the class.
    builder.Register<InventoryService>(Lifetime::Singleton).AsSelf().As<IInventoryService>();
    builder.Register<StorageViewController>(Lifetime::Singleton);
}

void BuyPlotModule::Configure(platform::ContainerBuilder& builder) {
    // These three have no interface and are asked for by their concrete types.
    builder.Register<PlotUnlockProgressionService>(Lifetime::Singleton);
    builder.Register<BuyPlotService>(Lifetime::Singleton);
    builder.Register<PlotBuyViewsController>(Lifetime::Singleton);
}

void FieldOffersModule::Configure(platform::ContainerBuilder& builder) {
    // Code that opens an expansion depends on the interface alone, without knowing the popups
    // behind it.
    builder.Register<FieldExpansionPopups>(Lifetime::Singleton).As<IFieldExpansionOpener>();
    builder.Register<MoreFieldsFlowersHudButtonController>(Lifetime::Singleton);
    builder.Register<MoreFieldsVegetablesHudButtonController>(Lifetime::Singleton);
}

}  // namespace hw::farm

/*
 * Tells the container how to build the tutorial's parts for the farm's scope. Each part is
 * registered as a singleton, so the steps, the runner and the farm code that asks for an interface
 * share the same objects and the state in them. The phase steps are all published under one
 * interface, which lets the runner work with them without knowing their classes.
 */
#include "farm/orders/tutorial/FarmTutorialModule.h"

#include "farm/fields/LocationView.h"
#include "farm/fields/UnlockedGrowObjectsSaveService.h"
#include "farm/fields/barn/IInventoryService.h"
#include "farm/fields/input/IWorldClickHandler.h"
#include "farm/fields/plots/IPlotActionMenuProvider.h"
#include "farm/fields/plots/IPlotClickAction.h"
#include "farm/fields/plots/PlotUnlockProgressionService.h"
#include "farm/fields/plots/PlotsRegistry.h"
#include "farm/fields/plots/SetupGrowObjectPopupController.h"
#include "farm/orders/crops/board/HudOrderViews.h"
#include "farm/orders/crops/pickup/OrdersPickupService.h"
#include "farm/orders/crops/pickup/PickupViewController.h"
#include "farm/orders/crops/pool/OrdersPoolService.h"
#include "farm/orders/shell/hud/GameScreenHudOrchestrator.h"
#include "farm/orders/tutorial/FarmTutorialController.h"
#include "farm/orders/tutorial/FarmTutorialGates.h"
#include "farm/orders/tutorial/FarmTutorialInterstitialGate.h"
#include "farm/orders/tutorial/FarmTutorialOrdersUiGate.h"
#include "farm/orders/tutorial/FarmTutorialSettings.h"
#include "farm/orders/tutorial/FarmTutorialToolkit.h"
#include "farm/orders/tutorial/FarmTutorialVisibleViews.h"
#include "farm/orders/tutorial/steps/FarmTutorialSteps.h"
#include "platform/runtime/ContainerBuilder.h"
#include "platform/runtime/IObjectResolver.h"
#include "ui/camera/CameraController.h"
#include "ui/popups/IPopupService.h"
#include "ui/screens/IGameScreenViewGateway.h"
#include "ui/screens/ScreenManager.h"

namespace hw::farm {

using platform::Lifetime;

void FarmTutorialModule::Configure(platform::ContainerBuilder& builder) {
    // The flag lives in the object, so whoever sets it and whoever reads it must get the same
    // instance.
    builder.Register<FarmTutorialTimerSkipPresentation>(Lifetime::Singleton)
        .As<IFarmTutorialTimerSkipPresentation>();
    // One object answers to three types. A plot set through IFarmTutorialAllowedTargets must be
    // seen by the TryHandleClick reached through IWorldClickHandler; separate registrations would
    // make two blockers, and the one asked about taps would have no allowed plot.
    builder.Register<FarmTutorialInputBlocker>(Lifetime::Singleton)
        .AsSelf()
        .As<IFarmTutorialAllowedTargets>()
        .As<IWorldClickHandler>();
    builder.Register<FarmTutorialToolkit>(Lifetime::Singleton);
    // Keep the steps in phase order when adding one. Their names follow the enumerators, not the
    // saved numbers: Phase7Conclusion, for example, is saved as 9. The retired value 2 has no step
    // because GetPhase turns it into 3.
    builder.Register<FarmTutorialPhase1Step>(Lifetime::Singleton).As<IFarmTutorialPhaseStep>();
    builder.Register<FarmTutorialPhase3Part1Step>(Lifetime::Singleton).As<IFarmTutorialPhaseStep>();
    builder.Register<FarmTutorialPhase3Part2Step>(Lifetime::Singleton).As<IFarmTutorialPhaseStep>();
    // Unlike the other steps, this one can also be resolved by its own class.
    builder.Register<FarmTutorialPhase4Part1Step>(Lifetime::Singleton).AsSelf().As<IFarmTutorialPhaseStep>();
    builder.Register<FarmTutorialPhase4Part2Step>(Lifetime::Singleton).As<IFarmTutorialPhaseStep>();
    builder.Register<FarmTutorialPhase5SellHarvestGrantPotatoStep>(Lifetime::Singleton)
        .As<IFarmTutorialPhaseStep>();
    builder.Register<FarmTutorialPhase6SellHarvestBarnAndSellStep>(Lifetime::Singleton)
        .As<IFarmTutorialPhaseStep>();
    builder.Register<FarmTutorialPhase7Step>(Lifetime::Singleton).As<IFarmTutorialPhaseStep>();
    builder.Register<FarmTutorialController>(Lifetime::Singleton).AsSelf().As<IFarmTutorialRunner>();
}

}  // namespace hw::farm

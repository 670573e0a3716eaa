#include "life/flow/HouseFlowModule.h"
#include "core/economy/MoneyController.h"
#include "core/hud/IGameScreenHudOrchestrator.h"
#include "events/GraphsActionSystemController.h"
#include "life/FtueFlowRunner.h"
#include "life/hudflow/HouseEntryFlowRunner.h"
#include "people/household/ResetGameplayController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "progression/TrophyRoadController.h"
#include "services/ads/RewardVideoController.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenManager.h"

#include "life/flow/EmptyHouseRecovery.h"
#include "life/flow/FeatureTutorialHudService.h"
#include "life/flow/HouseFlowData.h"
#include "life/flow/HouseFlowService.h"
#include "life/house_events/HouseActionsLoopService.h"
#include "life/hudflow/GameIntersService.h"
#include "life/hudflow/HudFlowRunner.h"
#include "life/hudflow/IHouseFlowTutorial.h"
#include "life/hudflow/IInterstitialDisplayGateAggregate.h"
#include "life/lose/LoseConditionService.h"
#include "life/lose/LoseExecutionService.h"
#include "life/lose/LoseHudService.h"
#include "platform/runtime/ContainerBuilder.h"
#include "services/ads/AdBlockerController.h"

namespace hw::life {

using platform::Lifetime;

void HouseFlowModule::Configure(platform::ContainerBuilder& builder) {
    builder.RegisterInstance(houseFlowData ? houseFlowData : &HouseFlowData::Instance());
    builder.Register<LoseConditionService>(Lifetime::Singleton).AsSelf();
    builder.Register<LoseExecutionService>(Lifetime::Singleton).AsSelf();
    // The HUD flow services register here as IHudFlowService, in this order, as they are built:
    // GameIntersService (also as its interfaces and itself), LoseHudService, FeatureTutorialHudService,
    // HouseActionsLoopService (its interfaces and itself). The shop's module adds the queued offer popups'
    // service and the tutorials' module the new-house hint; no other has their priorities, so their place
    // among them does not matter. A source the scope lacks never blocks the adverts.
    builder
        .RegisterFactory<GameIntersService>(
            [](platform::IObjectResolver& r) {
                return std::make_shared<GameIntersService>(r.TryResolve<services::AdBlockerController>(),
                                                           r.TryResolve<services::RewardVideoController>(),
                                                           r.TryResolve<IInterstitialDisplayGateAggregate>(),
                                                           r.TryResolve<ui::ScreenManager>());
            },
            Lifetime::Singleton)
        .As<IHudFlowService>()
        .AsSelf();
    builder.Register<LoseHudService>(Lifetime::Singleton).As<IHudFlowService>().AsSelf();
    builder.Register<FeatureTutorialHudService>(Lifetime::Singleton)
        .As<IHudFlowService>()
        .As<IPauseHudFlowService>()
        .AsSelf();
    builder.Register<HouseActionsLoopService>(Lifetime::Singleton)
        .As<IHudFlowService>()
        .As<IPauseHudFlowService>()
        .AsSelf();
    builder.Register<HudFlowRunner>(Lifetime::Singleton).AsSelf();
    builder.Register<EmptyHouseRecovery>(Lifetime::Singleton).AsSelf();
    // The HUD orchestrator when the scope has one.
    builder
        .RegisterFactory<HouseFlowService>(
            [](platform::IObjectResolver& r) {
                return std::make_shared<HouseFlowService>(
                    r.Resolve<FtueFlowRunner>(), r.Resolve<HouseEntryFlowRunner>(),
                    r.Resolve<HudFlowRunner>(), r.Resolve<ui::ScreenManager>(),
                    r.Resolve<LoseConditionService>(), r.Resolve<EmptyHouseRecovery>(),
                    r.TryResolve<core::IGameScreenHudOrchestrator>());
            },
            Lifetime::Singleton)
        .AsSelf();
}

}  // namespace hw::life

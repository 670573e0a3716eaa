#pragma once

#include <memory>

#include "farm/orders/tutorial/IFarmTutorialRunner.h"
#include "platform/runtime/EntryPoints.h"
#include "platform/runtime/Inject.h"

namespace hw::progression {
class TrophyRoadController;
}

namespace hw::farm {

class FarmEntryFlowRunner;
class FarmNotificationService;
class FarmTutorialSettings;
class GameScreenHudOrchestrator;
class IFarmIntersGate;
class IFarmSceneReadiness;
class IWorldClickHandlerService;
class PlotBuyViewsController;
class PlotFactory;
class PlotUnlockProgressionService;
class StorageViewController;

// The farm's arrival: interstitials held back, the trophy road's house data loaded, the new-crop badge
// cleared, the plots made, the farm's HUD shape applied, the location reported ready and the entry steps
// (the first visit's intro) run; then the normal set-up: plots, taps and buy tags on, and the farm tutorial
// (while it has one to run) before interstitials are allowed.
class LocationEntryPoint final : public platform::IInitializable {
  public:
    using Inject =
        platform::Deps<IFarmIntersGate, progression::TrophyRoadController, FarmNotificationService,
                       PlotFactory, GameScreenHudOrchestrator, IFarmSceneReadiness, FarmEntryFlowRunner,
                       FarmTutorialSettings, FarmTutorialRunners, PlotUnlockProgressionService,
                       IWorldClickHandlerService, PlotBuyViewsController, StorageViewController>;
    LocationEntryPoint(std::shared_ptr<IFarmIntersGate> inters,
                       std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                       std::shared_ptr<FarmNotificationService> badges, std::shared_ptr<PlotFactory> plots,
                       std::shared_ptr<GameScreenHudOrchestrator> hud,
                       std::shared_ptr<IFarmSceneReadiness> readiness,
                       std::shared_ptr<FarmEntryFlowRunner> entrySteps,
                       std::shared_ptr<FarmTutorialSettings> tutorialSettings, FarmTutorialRunners tutorial,
                       std::shared_ptr<PlotUnlockProgressionService> unlocks,
                       std::shared_ptr<IWorldClickHandlerService> worldTaps,
                       std::shared_ptr<PlotBuyViewsController> buyViews,
                       std::shared_ptr<StorageViewController> barn);

    void Initialize() override;
    bool IsNormalSetupDone() const { return normalSetupDone_; }

  private:
    void DoNormalSetup();

    std::shared_ptr<IFarmIntersGate> inters_;
    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    std::shared_ptr<FarmNotificationService> badges_;
    std::shared_ptr<PlotFactory> plots_;
    std::shared_ptr<GameScreenHudOrchestrator> hud_;
    std::shared_ptr<IFarmSceneReadiness> readiness_;
    std::shared_ptr<FarmEntryFlowRunner> entrySteps_;
    std::shared_ptr<FarmTutorialSettings> tutorialSettings_;
    FarmTutorialRunners tutorial_;
    std::shared_ptr<PlotUnlockProgressionService> unlocks_;
    std::shared_ptr<IWorldClickHandlerService> worldTaps_;
    std::shared_ptr<PlotBuyViewsController> buyViews_;
    std::shared_ptr<StorageViewController> barn_;
    bool normalSetupDone_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::farm

/*
 * Runs the farm's arrival in two stages. Initialize prepares the scene and hands DoNormalSetup to
 * the entry steps as their continuation, or calls it directly when there is no runner.
 * DoNormalSetup switches the plots, taps, barn and buy tags on and then decides about the
 * tutorial. Interstitials are shut off first and come back at just two points: when the tutorial
 * is already done, or when its run calls back.
 */
#include "farm/fields/LocationEntryPoint.h"

#include "farm/fields/barn/StorageViewController.h"
#include "farm/fields/input/WorldClickHandlerService.h"
#include "farm/fields/plots/PlotBuyViewsController.h"
#include "farm/fields/plots/PlotFactory.h"
#include "farm/fields/plots/PlotUnlockProgressionService.h"
#include "farm/orders/shell/ads/FarmIntersGate.h"
#include "farm/orders/shell/badges/FarmNotificationService.h"
#include "farm/orders/shell/entry/FarmEntryFlowRunner.h"
#include "farm/orders/shell/entry/FarmSceneReadiness.h"
#include "farm/orders/shell/hud/GameScreenHudOrchestrator.h"
#include "farm/orders/tutorial/FarmTutorialSettings.h"
#include "progression/TrophyRoadController.h"
#include "tutorials/feature/FeatureTutorials.h"

namespace hw::farm {

LocationEntryPoint::LocationEntryPoint(
    std::shared_ptr<IFarmIntersGate> inters, std::shared_ptr<progression::TrophyRoadController> trophyRoad,
    std::shared_ptr<FarmNotificationService> badges, std::shared_ptr<PlotFactory> plots,
    std::shared_ptr<GameScreenHudOrchestrator> hud, std::shared_ptr<IFarmSceneReadiness> readiness,
    std::shared_ptr<FarmEntryFlowRunner> entrySteps, std::shared_ptr<FarmTutorialSettings> tutorialSettings,
    FarmTutorialRunners tutorial, std::shared_ptr<PlotUnlockProgressionService> unlocks,
    std::shared_ptr<IWorldClickHandlerService> worldTaps, std::shared_ptr<PlotBuyViewsController> buyViews,
    std::shared_ptr<StorageViewController> barn)
    : inters_(std::move(inters)),
      trophyRoad_(std::move(trophyRoad)),
      badges_(std::move(badges)),
      plots_(std::move(plots)),
      hud_(std::move(hud)),
      readiness_(std::move(readiness)),
      entrySteps_(std::move(entrySteps)),
      tutorialSettings_(std::move(tutorialSettings)),
      tutorial_(std::move(tutorial)),
      unlocks_(std::move(unlocks)),
      worldTaps_(std::move(worldTaps)),
      buyViews_(std::move(buyViews)),
      barn_(std::move(barn)) {}

void LocationEntryPoint::Initialize() {
    if (inters_) inters_->SetAllowed(false);
    if (trophyRoad_) trophyRoad_->LoadCurrentHouseData();
    tutorials::TutorialUnlockFarm::NotifyPlayerEnteredFarmScene();
    if (badges_) badges_->ClearNewCultureBadge();
    if (plots_) plots_->CreatePlots();
    if (hud_) hud_->ApplyFarmLocationHud();
    if (trophyRoad_) trophyRoad_->PostGoalsInitialized();
    // The phase goes back to NotStarted here, ahead of DoNormalSetup, which is where the tutorial
    // is asked whether it is done.
    if (tutorialSettings_ && tutorialSettings_->RestartEveryTime())
        FarmTutorialPersistence::SetPhase(FarmTutorialPhase::NotStarted);
    if (readiness_) readiness_->NotifyLocationSetupComplete();
    if (!entrySteps_) return DoNormalSetup();
    // The intro may end after the farm has been left.
    std::weak_ptr<bool> alive = alive_;
    // The callback holds a raw this, so it must test alive before touching any member. Only the
    // lifetime of the shared bool matters: it goes with this object, and its value is not read.
    entrySteps_->RunStep(0, [this, alive] {
        if (!alive.expired()) DoNormalSetup();
    });
}

void LocationEntryPoint::DoNormalSetup() {
    if (plots_) plots_->InitializePlots();
    if (unlocks_) unlocks_->Initialize();
    if (worldTaps_) worldTaps_->Activate();
    if (barn_) barn_->Initialize();
    if (buyViews_) buyViews_->SetupBuyViews();
    // Set before the tutorial starts, so IsNormalSetupDone can be true while the tutorial is still
    // running.
    normalSetupDone_ = true;
    if (IsFarmTutorialDone(tutorial_)) {
        if (inters_) inters_->SetAllowed(true);
        return;
    }
    // The tags are made above and then suppressed; they stay so until the tutorial's callback
    // lifts it.
    if (buyViews_) buyViews_->SetSuppressed(true);
    // Weak copies let the callback outlive this object without keeping the services alive. A
    // service that is gone by then is skipped.
    std::weak_ptr<PlotBuyViewsController> buyViews = buyViews_;
    std::weak_ptr<IFarmIntersGate> inters = inters_;
    tutorial_.front()->Run([buyViews, inters] {
        if (auto views = buyViews.lock()) views->SetSuppressed(false);
        if (auto gate = inters.lock()) gate->SetAllowed(true);
    });
}

}  // namespace hw::farm

/*
 * Declares the controllers behind the buttons that lead from the house to the farm and back.
 * Construction only stores the services and, on the house side, looks up the view; the wiring
 * waits for Initialize. Services are shared, while views are held weakly and checked at each use,
 * as they can be destroyed before the controller. Each controller also owns a cancellation source
 * for the work it leaves running after a call returns.
 */
#pragma once

#include <memory>

#include "platform/engine/WeakRef.h"
#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/EntryPoints.h"
#include "platform/runtime/Inject.h"
#include "ui/popups/PopupController.h"

namespace hw::core {
class IGraphActivity;
class ILoadingSessionIntent;
class ISceneTransitionCover;
}  // namespace hw::core
namespace hw::progression {
class TrophyRoadController;
}
namespace hw::services {
class AnalyticsController;
}
namespace hw::ui {
class IGameScreenViewGateway;
class PopupManager;
class SceneTransitionUiBlocker;
class ScreenManager;
}  // namespace hw::ui

namespace hw::farm {

class FarmNotificationService;
class FarmToHouseHudButtonView;
class GameScreenHudOrchestrator;
class HouseToFarmHudButtonView;
class TransitionToFarmHelper;

// The house HUD's farm button (house scope): shown and wired once the trophy road has opened the farm and
// no rent visit is shown, its badges kept current, a tap (with no popup open and no event playing) starts
// the trip to the farm.
class HouseToFarmButtonController final : public platform::IInitializable {
  public:
    using Inject =
        platform::Deps<ui::IGameScreenViewGateway, TransitionToFarmHelper, progression::TrophyRoadController,
                       FarmNotificationService, services::AnalyticsController, ui::PopupManager>;
    HouseToFarmButtonController(std::shared_ptr<ui::IGameScreenViewGateway> gameScreen,
                                std::shared_ptr<TransitionToFarmHelper> trip,
                                std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                                std::shared_ptr<FarmNotificationService> badges,
                                std::shared_ptr<services::AnalyticsController> analytics,
                                std::shared_ptr<ui::PopupManager> popups);
    ~HouseToFarmButtonController() override;

    // Meant to be called once: each further call with a live view would add another set of
    // triggers to disposables_.
    void Initialize() override;
    // Without a live view or a game screen this changes nothing.
    void ApplyFarmButtonVisibility();
    // True from the first check that finds the button allowed until the next one that hides it.
    bool IsWired() const { return farmHudInteractionsWired_; }

  private:
    void EnsureFarmHudInteractionsWired();
    void TeardownFarmHudInteractions();
    void OnClick();

    std::shared_ptr<ui::IGameScreenViewGateway> gameScreen_;
    std::shared_ptr<TransitionToFarmHelper> trip_;
    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    std::shared_ptr<FarmNotificationService> badges_;
    std::shared_ptr<services::AnalyticsController> analytics_;
    std::shared_ptr<ui::PopupManager> popups_;
    platform::WeakRef<HouseToFarmHudButtonView> view_;
    // The unlock and views-shown triggers, kept for the controller's whole life. They must outlast
    // a hidden button, because they are what brings it back.
    platform::CompositeDisposable disposables_;
    // What lasts only while the button is allowed: the click listener's removal, the busy state
    // and the badges. Emptied on hiding and refilled at the next wiring.
    platform::CompositeDisposable farmHudFeatureDisposables_;
    // Stops the deferred first visibility check if the controller goes before that frame comes.
    platform::CancellationTokenSource nextFrame_;
    // Guards against double wiring, so it must change together with farmHudFeatureDisposables_.
    bool farmHudInteractionsWired_ = false;
};

// The farm HUD's button home (farm scope): a tap starts the trip back to the house.
class FarmToHouseButtonController final : public platform::IInitializable {
  public:
    // TransitionToFarmHelper uses the same index: both directions pass through one loading scene,
    // and the intent prepared beforehand tells them apart.
    static constexpr int kLoadingSceneBuildIndex = 0;

    using Inject = platform::Deps<ui::ScreenManager, GameScreenHudOrchestrator, core::ISceneTransitionCover,
                                  core::ILoadingSessionIntent, ui::SceneTransitionUiBlocker,
                                  services::AnalyticsController, ui::IGameScreenViewGateway>;
    FarmToHouseButtonController(std::shared_ptr<ui::ScreenManager> screens,
                                std::shared_ptr<GameScreenHudOrchestrator> hud,
                                std::shared_ptr<core::ISceneTransitionCover> cover,
                                std::shared_ptr<core::ILoadingSessionIntent> intent,
                                std::shared_ptr<ui::SceneTransitionUiBlocker> blocker,
                                std::shared_ptr<services::AnalyticsController> analytics,
                                std::shared_ptr<ui::IGameScreenViewGateway> gameScreen);
    ~FarmToHouseButtonController() override;

    void Initialize() override;
    // Cancels a return still running and starts a new one.
    void ReturnToHouse();

  private:
    std::shared_ptr<ui::ScreenManager> screens_;
    std::shared_ptr<GameScreenHudOrchestrator> hud_;
    std::shared_ptr<core::ISceneTransitionCover> cover_;
    std::shared_ptr<core::ILoadingSessionIntent> intent_;
    std::shared_ptr<ui::SceneTransitionUiBlocker> blocker_;
    std::shared_ptr<services::AnalyticsController> analytics_;
    std::shared_ptr<ui::IGameScreenViewGateway> gameScreen_;
    // Set only once Initialize has found a view with a button, so the destructor leaves a button
    // it never wired alone.
    platform::WeakRef<FarmToHouseHudButtonView> view_;
    // Null until the first return, then replaced by each later one after the old source is
    // cancelled.
    std::unique_ptr<platform::CancellationTokenSource> transitionCts_;
};

}  // namespace hw::farm

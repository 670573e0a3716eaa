/*
 * Runs the two HUD buttons that move the player between house and farm. The house side rechecks
 * its button's visibility one frame after Initialize, on the farm unlock and when the views are
 * shown, and attaches or drops the click handler, busy state and badges to match; its tap hands
 * over to the trip helper. The farm side's tap starts a detached coroutine that covers the screen,
 * resets the HUD and loads the loading scene. If that load is not reached, the blocker restores
 * the screens.
 */
#include "farm/orders/shell/trips/FarmTripButtonControllers.h"

#include <exception>

#include "core/events/IGraphActivity.h"
#include "core/house/IRentVisit.h"
#include "core/loading/ILoadingSessionIntent.h"
#include "core/loading/ISceneTransitionCover.h"
#include "farm/orders/shell/badges/FarmNotificationService.h"
#include "farm/orders/shell/hud/FarmHudButtonViews.h"
#include "farm/orders/shell/hud/FarmView.h"
#include "farm/orders/shell/hud/GameScreenHudOrchestrator.h"
#include "farm/orders/shell/trips/TransitionToFarmHelper.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Task.h"
#include "platform/ui/Button.h"
#include "progression/TrophyRoadController.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/IGameScreenViewGateway.h"
#include "ui/transition/SceneTransitionUiBlocker.h"

namespace hw::farm {

namespace {

using F = core::TrophyRoadUnlockFeatureType;

// The action may capture its owner by raw pointer, so the owner has to cancel the token before it
// goes away.
platform::Task<> OnNextFrame(std::function<void()> action, platform::CancellationToken token) {
    platform::Task<> frame = platform::NextFrame(token);
    co_await frame;
    action();
}

// Copies of the controller's shared pointers, moved into the coroutine by value, so a return still
// waiting for the cover keeps its services alive even when the controller is destroyed.
struct ReturnTrip {
    std::shared_ptr<ui::ScreenManager> screens;
    std::shared_ptr<GameScreenHudOrchestrator> hud;
    std::shared_ptr<core::ISceneTransitionCover> cover;
    std::shared_ptr<core::ILoadingSessionIntent> intent;
    std::shared_ptr<ui::SceneTransitionUiBlocker> blocker;
    std::shared_ptr<services::AnalyticsController> analytics;
};

platform::Task<> ReturnToHouseAsync(ReturnTrip trip, platform::CancellationToken token) {
    // Stays false on a cancel and on a throw from any step up to and including LoadScene; that
    // alone decides whether the screens are restored at the end.
    bool transitionReachedLoadScene = false;
    try {
        if (trip.hud) trip.hud->HideForFarmToHouseLoadingTransition();
        if (trip.cover) {
            platform::Task<> covered = trip.cover->CoverScreenAsync(token);
            co_await covered;
        }
        // Comes after the wait for the cover, so that with a cover present the HUD is not reset in
        // plain view.
        if (trip.hud) trip.hud->ResetAfterLeavingFarm();
        // A cancel need not surface as an exception, so the token is asked once more before the
        // steps that commit the trip: recording the exit, preparing the intent and loading the
        // scene.
        if (!token.IsCancellationRequested()) {
            if (trip.analytics) trip.analytics->RecordFarmVisit("exit");
            if (trip.intent) trip.intent->PrepareGameLoadViaLoadingSceneWithReveal();
            platform::SceneManager::LoadScene(FarmToHouseButtonController::kLoadingSceneBuildIndex);
            transitionReachedLoadScene = true;
        }
    } catch (const platform::OperationCanceledException&) {
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("[FarmToHouseButtonController] The trip home failed: ") + e.what());
    }
    // Cancelled and failed returns both end here. After a successful load call the screens are
    // left as they are, since the scene is about to be replaced.
    if (!transitionReachedLoadScene && trip.blocker)
        trip.blocker->RestoreAfterLoadingTransition(trip.screens.get());
}

}  // namespace

// --- house to farm --------------------------------------------------------------------------------------

HouseToFarmButtonController::HouseToFarmButtonController(
    std::shared_ptr<ui::IGameScreenViewGateway> gameScreen, std::shared_ptr<TransitionToFarmHelper> trip,
    std::shared_ptr<progression::TrophyRoadController> trophyRoad,
    std::shared_ptr<FarmNotificationService> badges, std::shared_ptr<services::AnalyticsController> analytics,
    std::shared_ptr<ui::PopupManager> popups)
    : gameScreen_(std::move(gameScreen)),
      trip_(std::move(trip)),
      trophyRoad_(std::move(trophyRoad)),
      badges_(std::move(badges)),
      analytics_(std::move(analytics)),
      popups_(std::move(popups)) {
    // The view is looked up once, here. If the gateway has none at this moment, Initialize returns
    // at once and the button is never wired.
    if (gameScreen_)
        view_ = platform::WeakRef<HouseToFarmHudButtonView>(gameScreen_->GetView<HouseToFarmHudButtonView>());
}

// The frame callback, the click listener and the subscriptions all capture this raw, so each of
// them is stopped before the members go.
HouseToFarmButtonController::~HouseToFarmButtonController() {
    nextFrame_.Cancel();
    TeardownFarmHudInteractions();
    disposables_.Dispose();
}

void HouseToFarmButtonController::Initialize() {
    if (!view_.IsAlive()) return;
    OnNextFrame([this] { ApplyFarmButtonVisibility(); }, nextFrame_.Token()).Forget();
    if (trophyRoad_)
        trophyRoad_->WaitFeatureUnlockObservable(F::UnlockFarm)
            .Subscribe([this](bool) { ApplyFarmButtonVisibility(); })
            .AddTo(disposables_);
    // A rent visit is known only once the house has been set up, which ends in showing the HUD.
    if (gameScreen_)
        gameScreen_->OnViewsShown()
            .Subscribe([this](bool) { ApplyFarmButtonVisibility(); })
            .AddTo(disposables_);
}

// Can be called repeatedly from any trigger, as it works out the whole state anew. The button is
// hidden during a rent visit, while the farm is locked, and also when there is no trophy road to
// ask.
void HouseToFarmButtonController::ApplyFarmButtonVisibility() {
    HouseToFarmHudButtonView* view = view_.Get();
    ui::GameScreen* screen = gameScreen_ ? gameScreen_->GetGameScreen() : nullptr;
    if (!view || !screen) return;
    const bool hidden =
        core::IRentVisit::IsActive() || !trophyRoad_ || !trophyRoad_->IsFeatureUnlocked(F::UnlockFarm);
    if (hidden) {
        TeardownFarmHudInteractions();
        // Hiding the view and putting its type on the ignore list belong together; the visible
        // branch takes the type off the list again before it calls Show.
        screen->AddIgnoreView(ui::ViewTypeOf<HouseToFarmHudButtonView>());
        view->Hide(true);
        return;
    }
    screen->RemoveIgnoreView(ui::ViewTypeOf<HouseToFarmHudButtonView>());
    // With the screen's views inactive the button is not shown by hand. The next showing of the
    // views triggers this method again.
    if (screen->AreViewsActive() && !view->gameObject().activeSelf()) view->Show();
    EnsureFarmHudInteractionsWired();
}

// Returns early when already wired, so repeated visibility checks do not add a second click
// listener or a second set of subscriptions.
void HouseToFarmButtonController::EnsureFarmHudInteractionsWired() {
    HouseToFarmHudButtonView* view = view_.Get();
    if (farmHudInteractionsWired_ || !view) return;
    farmHudInteractionsWired_ = true;
    farmHudFeatureDisposables_.Clear();
    if (view->Button()) {
        const auto id = view->Button()->onClick().AddListener([this] { OnClick(); });
        // The cleanup holds a weak view and the listener's id: it removes this one listener only,
        // and does nothing if the view was destroyed first.
        platform::WeakRef<HouseToFarmHudButtonView> weak = view_;
        farmHudFeatureDisposables_.Add(platform::Disposable([weak, id] {
            if (HouseToFarmHudButtonView* alive = weak.Get(); alive && alive->Button())
                alive->Button()->onClick().RemoveListener(id);
        }));
    }
    // CombineLatest emits nothing until both sources have a value. A constant false therefore
    // stands in for a missing popup manager or event graph, and the button still follows the other
    // source.
    core::IGraphActivity* graphs = core::IGraphActivity::Current();
    platform::Observable<bool> popupOpen = popups_ ? platform::Observable<bool>(popups_->HasActivePopup())
                                                   : platform::Observables::Return(false);
    platform::Observable<bool> eventPlaying =
        graphs ? platform::Observable<bool>(graphs->IsGraphActive()) : platform::Observables::Return(false);
    // The button is off while either source is true. A popup opens: busy, button off. An event
    // starts under it and the popup then closes: still busy, and DistinctUntilChanged drops both
    // repeats. The event ends: not busy, button on.
    platform::Observables::CombineLatest(popupOpen, eventPlaying,
                                         [](bool popup, bool event) { return popup || event; })
        .DistinctUntilChanged()
        .Subscribe([this](bool busy) {
            if (HouseToFarmHudButtonView* alive = view_.Get(); alive && alive->Button())
                alive->Button()->SetInteractable(!busy);
        })
        .AddTo(farmHudFeatureDisposables_);
    // A change of either source passes both values on, because SetState takes them together. With
    // count 2 and the crop flag set, a drop to 1 calls SetState(1, true).
    if (badges_)
        platform::Observables::CombineLatest(platform::Observable<int>(badges_->NotificationCount()),
                                             platform::Observable<bool>(badges_->NewCultureBadge()),
                                             [](int count, bool newCrop) {
                                                 return std::pair{count, newCrop};
                                             })
            .Subscribe([this](const std::pair<int, bool>& state) {
                if (HouseToFarmHudButtonView* alive = view_.Get()) alive->SetState(state.first, state.second);
            })
            .AddTo(farmHudFeatureDisposables_);
}

void HouseToFarmButtonController::TeardownFarmHudInteractions() {
    if (!farmHudInteractionsWired_) return;
    // Clear rather than Dispose, because the same container is filled again at the next wiring.
    // Clearing also runs the cleanup that removes the click listener.
    farmHudFeatureDisposables_.Clear();
    farmHudInteractionsWired_ = false;
}

// Reads the popup and event state directly instead of relying on the button being disabled, so a
// tap that arrives before the button is updated starts no trip.
void HouseToFarmButtonController::OnClick() {
    if ((popups_ && popups_->HasActivePopup().Value()) || core::IGraphActivity::IsActive()) return;
    if (analytics_) analytics_->RecordFarmVisit("enter");
    if (trip_) trip_->SaveSelectedPersonAndLoadFarm();
}

// --- farm to house --------------------------------------------------------------------------------------

FarmToHouseButtonController::FarmToHouseButtonController(
    std::shared_ptr<ui::ScreenManager> screens, std::shared_ptr<GameScreenHudOrchestrator> hud,
    std::shared_ptr<core::ISceneTransitionCover> cover, std::shared_ptr<core::ILoadingSessionIntent> intent,
    std::shared_ptr<ui::SceneTransitionUiBlocker> blocker,
    std::shared_ptr<services::AnalyticsController> analytics,
    std::shared_ptr<ui::IGameScreenViewGateway> gameScreen)
    : screens_(std::move(screens)),
      hud_(std::move(hud)),
      cover_(std::move(cover)),
      intent_(std::move(intent)),
      blocker_(std::move(blocker)),
      analytics_(std::move(analytics)),
      gameScreen_(std::move(gameScreen)) {}

// The listener captures this and has to go with the controller. A return still running is only
// cancelled, not waited for; it finishes on its own copies of the services.
FarmToHouseButtonController::~FarmToHouseButtonController() {
    if (FarmToHouseHudButtonView* view = view_.Get(); view && view->Button())
        view->Button()->onClick().RemoveAllListeners();
    if (transitionCts_) transitionCts_->Cancel();
}

void FarmToHouseButtonController::Initialize() {
    FarmView* farm = gameScreen_ ? gameScreen_->FarmView() : nullptr;
    FarmToHouseHudButtonView* view = farm ? farm->GetView<FarmToHouseHudButtonView>() : nullptr;
    if (!view || !view->Button()) return;
    view_ = platform::WeakRef<FarmToHouseHudButtonView>(view);
    // Clears every listener on the button, including those added elsewhere, so a second Initialize
    // still leaves a single handler.
    view->Button()->onClick().RemoveAllListeners();
    view->Button()->onClick().AddListener([this] { ReturnToHouse(); });
}

void FarmToHouseButtonController::ReturnToHouse() {
    if (transitionCts_) transitionCts_->Cancel();
    // A cancelled source stays cancelled, so each return needs a new one.
    transitionCts_ = std::make_unique<platform::CancellationTokenSource>();
    ReturnToHouseAsync({screens_, hud_, cover_, intent_, blocker_, analytics_}, transitionCts_->Token())
        .Forget();
}

}  // namespace hw::farm

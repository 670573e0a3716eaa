/*
 * Plays the intro as a timed camera sequence. Play checks the scene object, hides the HUD, stops
 * both camera handlers and starts a detached coroutine. RunSequence fades to black, jumps to the
 * first point, fades back, triggers the truck and glides to the second point; Finish then restores
 * the HUD, camera and person and calls the completion. The coroutine works on its own Sequence and
 * shares the running flag and cancellation token with the controller, whose destructor uses them
 * when the farm is left midway.
 */
#include "farm/orders/shell/entry/FarmIntroCutsceneController.h"

#include "farm/orders/shell/hud/FarmView.h"
#include "farm/orders/shell/hud/GameScreenHudOrchestrator.h"
#include "farm/orders/shell/people/FarmCharacterBrain.h"
#include "farm/orders/shell/people/FarmPeopleRegistry.h"
#include "people/person/Person.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Task.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/CameraEffects.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/camera/FreeCameraHandler.h"
#include "ui/screens/IGameScreenViewGateway.h"
#include "ui/screens/ViewsHudActivityService.h"

namespace hw::farm {

namespace {

using Start = std::function<void(std::function<void()>)>;

// Starts an operation that calls back, and waits for the call back, no longer than `limit` seconds.
platform::Task<> CallBackOrTimeOut(Start start, double limit, platform::CancellationToken token) {
    // Shared, because the operation may still call back after the wait has timed out and this
    // coroutine is gone.
    auto done = std::make_shared<bool>(false);
    start([done] { *done = true; });
    const platform::FrameLoop* loop = platform::FrameLoop::Current();
    // Unscaled time keeps the limit working while the game's time is slowed or stopped. Started at
    // 20 s with a limit of 1.5, the wait ends by 21.5 s.
    const double deadline = (loop ? loop->UnscaledTime() : 0) + limit;
    platform::Task<> wait = platform::WaitUntil(
        [done, deadline] {
            // Without a frame loop there is no clock to reach the deadline, so the wait ends at
            // once.
            const platform::FrameLoop* now = platform::FrameLoop::Current();
            return *done || !now || now->UnscaledTime() >= deadline;
        },
        token);
    co_await wait;
}

// Acts on the registry's first person only. The brain is stopped while its object is still active
// and resumed once it is active again, so it does not run on a hidden person.
void SetPersonShown(FarmPeopleRegistry* people, bool shown) {
    people::Person* person = people ? people->First() : nullptr;
    if (!person) return;
    auto* brain = person->GetComponent<FarmCharacterBrain>();
    if (!shown && brain) brain->Stop();
    person->gameObject().SetActive(shown);
    if (shown && brain) brain->Resume();
}

// Holds its own shared pointers, so the services stay alive for the coroutine even if the
// controller is destroyed. The scene object is held weakly, as something else may destroy it
// first.
struct Sequence {
    platform::WeakRef<platform::GameObject> cutscene;
    // A component of the cutscene object, not owned here: valid only as long as that object
    // exists.
    FarmIntroCutsceneConfig* config = nullptr;
    std::shared_ptr<ui::CameraController> camera;
    std::shared_ptr<FarmPeopleRegistry> people;
    std::shared_ptr<GameScreenHudOrchestrator> hud;
    std::shared_ptr<ui::IGameScreenViewGateway> gameScreen;
    std::shared_ptr<ui::ViewsHudActivityService> hudActivity;
    std::function<void()> onComplete;
    std::shared_ptr<bool> running;
};

// The running flag is cleared first: should the completion tear the farm down, the destructor
// finds nothing left to restore.
void Finish(Sequence& s) {
    *s.running = false;
    // Following ends before the free camera starts, so the two handlers do not both steer the
    // camera.
    if (ui::FollowCameraHandler* follow = s.camera ? s.camera->FollowCameraHandler() : nullptr)
        follow->StopFollow();
    if (ui::FreeCameraHandler* free = s.camera ? s.camera->FreeCameraHandler() : nullptr)
        free->ActivateFreeCamera();
    if (s.hudActivity) s.hudActivity->SetForceHudHidden(false);
    if (s.gameScreen) s.gameScreen->ChangeViewsGraphicsRaycast(true);
    if (s.hud) s.hud->ShowGameScreenViews(true, false);
    if (FarmView* farm = s.gameScreen ? s.gameScreen->FarmView() : nullptr) farm->Show(true);
    SetPersonShown(s.people.get(), true);
    if (platform::GameObject* object = s.cutscene.Get()) platform::GameObject::Destroy(object);
    // Last, when the HUD, camera and person are back. The exchange empties the member before the
    // call, so the completion cannot run twice from this Sequence.
    if (auto done = std::exchange(s.onComplete, nullptr)) done();
}

platform::Task<> RunSequence(Sequence s, platform::CancellationToken token) {
    SetPersonShown(s.people.get(), false);
    ui::FollowCameraHandler* follow = s.camera ? s.camera->FollowCameraHandler() : nullptr;
    ui::CameraEffects* effects = s.camera ? s.camera->CameraEffects() : nullptr;
    FarmIntroCutsceneConfig& config = *s.config;
    // Builds the start function for a camera move. With no handler or no point it reports done
    // immediately, so the sequence goes on without using up the time limit.
    auto moveTo = [follow](platform::Transform* point, float seconds, platform::Ease ease) -> Start {
        return [follow, point, seconds, ease](std::function<void()> done) {
            if (!follow || !point) return done();
            follow->FollowTarget(point->position(), point->forward(), seconds, std::move(done), false, ease);
        };
    };
    // A fade of 0.5 s is waited for at most 1.5 s, so a lost callback delays the intro but cannot
    // stop it. Without camera effects the fades are skipped and the moves still run.
    if (effects) {
        const float fadeIn = config.camera2FadeInDuration;
        platform::Task<> black = CallBackOrTimeOut(
            [effects, fadeIn](std::function<void()> done) {
                effects->ShowFadeEffect(fadeIn, std::move(done));
            },
            fadeIn + 1.0, token);
        co_await black;
    }
    // A move of 0 seconds is a cut; it comes between the fades so that the black screen covers it.
    platform::Task<> jump =
        CallBackOrTimeOut(moveTo(config.camera2PointA, 0, platform::Ease::Linear), 1.0, token);
    co_await jump;
    if (effects) {
        const float fadeOut = config.camera2FadeOutDuration;
        platform::Task<> back = CallBackOrTimeOut(
            [effects, fadeOut](std::function<void()> done) {
                effects->ShowAndHideFadeEffect(0, fadeOut, std::move(done));
            },
            1.0, token);
        co_await back;
    }
    if (config.truckAnimator) config.truckAnimator->SetTrigger(FarmIntroCutsceneController::kTruckTrigger);
    // The limit grows with the move: a glide of 4 s is given up after 5 s.
    platform::Task<> glide =
        CallBackOrTimeOut(moveTo(config.camera2PointB, config.camera2Duration, config.camera2Ease),
                          config.camera2Duration + 1.0, token);
    co_await glide;
    Finish(s);
}

}  // namespace

FarmIntroCutsceneController::FarmIntroCutsceneController(
    std::shared_ptr<FarmIntroCutsceneObject> cutscene, std::shared_ptr<ui::CameraController> camera,
    std::shared_ptr<FarmPeopleRegistry> people, std::shared_ptr<GameScreenHudOrchestrator> hud,
    std::shared_ptr<ui::IGameScreenViewGateway> gameScreen,
    std::shared_ptr<ui::ViewsHudActivityService> hudActivity)
    : cutscene_(cutscene ? cutscene->object : nullptr),
      camera_(std::move(camera)),
      people_(std::move(people)),
      hud_(std::move(hud)),
      gameScreen_(std::move(gameScreen)),
      hudActivity_(std::move(hudActivity)) {}

FarmIntroCutsceneController::~FarmIntroCutsceneController() {
    // A flag still set below means that Finish has not run.
    cancellation_.Cancel();
    // Left in the middle: the HUD, which outlives the farm, is not left forced hidden.
    if (*running_) {
        if (hudActivity_) hudActivity_->SetForceHudHidden(false);
        if (gameScreen_) gameScreen_->ChangeViewsGraphicsRaycast(true);
    }
}

// The failure paths call the completion too, so an arrival waiting on the intro goes on without
// it.
void FarmIntroCutsceneController::Play(std::function<void()> onComplete) {
    if (!cutscene_) {
        platform::Log::Error("[FarmIntroCutsceneController] The farm intro cutscene object is not assigned.");
        if (onComplete) onComplete();
        return;
    }
    cutscene_->SetActive(true);
    auto* config = cutscene_->GetComponent<FarmIntroCutsceneConfig>();
    if (!config || !config->camera2PointA || !config->camera2PointB) {
        platform::Log::Error("Missing cutscene transforms!");
        // The object was activated above, so it is destroyed here rather than left in view with no
        // sequence to remove it.
        platform::GameObject::Destroy(cutscene_);
        cutscene_ = nullptr;
        if (onComplete) onComplete();
        return;
    }
    if (hudActivity_) hudActivity_->SetForceHudHidden(true);
    if (FarmView* farm = gameScreen_ ? gameScreen_->FarmView() : nullptr) farm->Hide(true);
    if (hud_) hud_->HideGameScreenViews({}, true);
    if (gameScreen_) gameScreen_->ChangeViewsGraphicsRaycast(false);
    if (ui::FollowCameraHandler* follow = camera_ ? camera_->FollowCameraHandler() : nullptr)
        follow->StopFollow();
    if (ui::FreeCameraHandler* free = camera_ ? camera_->FreeCameraHandler() : nullptr)
        free->StopFreeCamera();
    // Filled by position, so the order must match the fields of Sequence.
    Sequence sequence{platform::WeakRef<platform::GameObject>(cutscene_),
                      config,
                      camera_,
                      people_,
                      hud_,
                      gameScreen_,
                      hudActivity_,
                      std::move(onComplete),
                      running_};
    *running_ = true;
    // The sequence now has charge of the object and Finish destroys it; a later Play finds null,
    // logs the error and completes. The flag and this pointer are set before the start, so a
    // sequence that finished at once would not have its cleared flag overwritten.
    cutscene_ = nullptr;
    RunSequence(std::move(sequence), cancellation_.Token()).Forget();
}

}  // namespace hw::farm

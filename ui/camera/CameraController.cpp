/*
 * Keeps the current scene's camera root reachable through a static pointer and switches control
 * between its free and follow cameras. The static calls do nothing when there is no root or it
 * lacks the handler they need. Setup has to run before the free camera can take touches, since it
 * builds the touch controller.
 */
#include "ui/camera/CameraController.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Layers.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/camera/FreeCameraHandler.h"
#include "ui/input/TouchController.h"

namespace hw::ui {

namespace {
constexpr float kFocusSeconds = 0.6f;
}  // namespace

void CameraController::FocusOn(platform::Vector3 point) {
    FocusOn(point, kFocusSeconds);
}

void CameraController::FocusOn(platform::Vector3 point, float seconds) {
    ui::FollowCameraHandler* follow = instance_ ? instance_->FollowCameraHandler() : nullptr;
    if (!follow) return;
    // The free camera stops first, so the two handlers do not both move the camera. The end
    // callback captures nothing and looks the root up again, so it acts on whichever scene is
    // current by then.
    SetFreeCameraActive(false);
    follow->FollowTarget(point, true, seconds, [] { SetFreeCameraActive(true); });
}

void CameraController::SetFreeCameraActive(bool active) {
    ui::FreeCameraHandler* free = instance_ ? instance_->FreeCameraHandler() : nullptr;
    if (!free) return;
    if (active) {
        free->ActivateFreeCamera();
    } else {
        free->StopFreeCamera();
    }
}

CameraController::~CameraController() {
    // A newer root may already have taken instance_; the old one then leaves it alone.
    if (instance_ == this) instance_ = nullptr;
}

void CameraController::Setup() {
    if (!touchControllerSettings_) touchControllerSettings_ = &TouchControllerSettings::Instance();
    touchController_ = std::make_shared<ui::TouchController>(*touchControllerSettings_);
    if (freeCameraHandler_ && sceneCamera_) freeCameraHandler_->Initialize(*sceneCamera_, touchController_);
    if (followCameraHandler_ && sceneCamera_) followCameraHandler_->Initialize(*sceneCamera_);
    if (freeCameraHandler_) freeCameraHandler_->ActivateFreeCamera();
    // The & 31 keeps the shift within an int's 32 bits; layer 0 gives mask 1.
    defaultLayerMask_ = 1 << (platform::Layers::NameToLayer("Default") & 31);
}

void CameraController::ChangeSceneRenderActivity(bool isActive) {
    if (!sceneCamera_) return;
    const int mask = sceneCamera_->cullingMask();
    // Only the default layer's bit changes: with default mask 1, a culling mask of 5 becomes 4
    // when off and 5 again when on.
    sceneCamera_->SetCullingMask(isActive ? (mask | defaultLayerMask_) : (mask & ~defaultLayerMask_));
}

void CameraController::OnDestroy() {
    // Scene services must not reach a destroyed root before the next scene's one is injected.
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace hw::ui

/*
 * Switches the free camera on and off and connects touch events to its controller. Activation
 * clears the old listeners, stops any follow, syncs the controller with the camera's present pose
 * and only then turns on input. From there Update drives the touch controller, swipe events feed
 * pans to the pivot controller, and LateUpdate lets it move the camera. The listeners capture
 * this, so the destructor removes them.
 */
#include "ui/camera/FreeCameraHandler.h"

#include "core/utils/DeviceTierDetector.h"
#include "platform/engine/Input.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/input/TouchController.h"

namespace hw::ui {

FreeCameraHandler::~FreeCameraHandler() {
    Unsubscribe();
}

void FreeCameraHandler::Initialize(platform::Camera& camera,
                                   std::shared_ptr<TouchController> touchController) {
    touchController_ = std::move(touchController);
    if (!cameraSettingsByTier_) cameraSettingsByTier_ = &FreeCameraSettingsByTier::Instance();
    // The controller's state copies these settings, and its constructor already moves the camera.
    controller_ = std::make_unique<PivotFreeCameraController>(
        camera, cameraSettingsByTier_->ResolveForTier(core::DeviceTierDetector::CurrentTier()));
}

void FreeCameraHandler::ActivateFreeCamera() {
    StopFreeCamera();
    if (followCameraHandler_) followCameraHandler_->StopFollow();
    // Leaving here keeps both switches off, since StopFreeCamera has just cleared them.
    if (!controller_ || !followCameraHandler_ || !followCameraHandler_->HasValidSceneCamera()) return;
    controller_->SyncFromCamera();
    // With pans coming from swipe events, raw single touches are ignored; otherwise one drag could
    // move the pivot twice.
    controller_->SetPanInputFromEvents(true);
    if (touchController_) {
        swipeListener_ = touchController_->OnSwipe().Add([this](bool isFirst) {
            if (blockPanForCollectDrag_ || !controller_) return;
            const platform::Vector2 position = platform::Input::touchCount() > 0
                                                   ? platform::Input::GetTouch(0).position
                                                   : platform::Vector2{};
            controller_->FeedPanInput(position, isFirst);
        });
        noClickListener_ = touchController_->OnNoClick().Add([this] {
            if (controller_) controller_->FeedPanEnd();
        });
    }
    enabledInput_ = true;
    enabledTouch_ = true;
    SetEnabled(true);
}

void FreeCameraHandler::StopFreeCamera() {
    blockPanForCollectDrag_ = false;
    Unsubscribe();
    if (controller_) controller_->SetPanInputFromEvents(false);
    enabledInput_ = false;
    enabledTouch_ = false;
}

// Leaves enabledInput_ as it is, so the camera holds still only if StopFreeCamera ran before.
// StopFreeCamera clears this flag too, so it must not come after.
void FreeCameraHandler::ActivateTouchDetectionOnly() {
    enabledTouch_ = true;
}

void FreeCameraHandler::SetCollectDragPanBlocked(bool blocked) {
    blockPanForCollectDrag_ = blocked;
    // With the gesture ended, the rest of a running swipe is ignored until one arrives with
    // isFirst set, so unblocking in mid-drag does not jerk the camera.
    if (controller_) controller_->FeedPanEnd();
}

// A null collider lifts the bounds; before Initialize the call has no effect.
void FreeCameraHandler::SetCameraBounds(const platform::Collider* boundsCollider, float /*maxYBound*/) {
    if (controller_) controller_->SetBoundsCollider(boundsCollider);
}

float FreeCameraHandler::GetTiltAngleForDistance(float distance) const {
    if (controller_) return controller_->GetTiltAngleForDistance(distance);
    return PivotCameraState::GetTiltAngleForDistance(CameraSettings(), distance);
}

const FreeCameraSettings* FreeCameraHandler::CameraSettings() const {
    if (!cameraSettingsByTier_) return nullptr;
    return &cameraSettingsByTier_->ResolveForTier(core::DeviceTierDetector::CurrentTier());
}

void FreeCameraHandler::Update() {
    if (enabledTouch_ && touchController_) touchController_->Handle();
}

void FreeCameraHandler::LateUpdate() {
    if (enabledInput_ && controller_) controller_->Update();
}

void FreeCameraHandler::Unsubscribe() {
    if (!touchController_) return;
    if (swipeListener_) touchController_->OnSwipe().Remove(swipeListener_);
    if (noClickListener_) touchController_->OnNoClick().Remove(noClickListener_);
    swipeListener_ = 0;
    noClickListener_ = 0;
}

}  // namespace hw::ui

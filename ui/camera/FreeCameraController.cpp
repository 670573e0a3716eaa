/*
 * Routes touch events to the movement and zoom parts while active. Activate registers listeners
 * that capture this, and Stop takes them off by the ids kept from registration; the destructor
 * calls Stop so that no listener outlives the object.
 */
#include "ui/camera/FreeCameraController.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "ui/input/TouchController.h"

namespace hw::ui {

// zoom_ is handed movement_, so movement_ has to stay declared before it. The zoom plane is level,
// at height 0.
FreeCameraController::FreeCameraController(platform::Camera& camera, TouchController& touchController,
                                           const CameraMovementSettings& settings)
    : camera_(camera),
      touchController_(touchController),
      movement_(camera, settings),
      zoom_(camera, movement_, settings, platform::Plane(platform::Vector3::Up(), platform::Vector3{})) {}

FreeCameraController::~FreeCameraController() {
    Stop();
}

void FreeCameraController::Activate() {
    // A repeated Activate would otherwise register each listener twice and lose the first ids.
    Stop();
    noClick_ = touchController_.OnNoClick().Add([this] { movement_.HandleIdle(); });
    swipe_ = touchController_.OnSwipe().Add([this](bool isStart) { movement_.Handle(isStart); });
    zoomId_ = touchController_.OnZoom().Add([this](bool isStart) { zoom_.Handle(isStart); });
    active_ = true;
    movement_.SetCameraPosition(camera_.transform().position());
}

void FreeCameraController::Stop() {
    if (!active_) return;
    active_ = false;
    touchController_.OnNoClick().Remove(noClick_);
    touchController_.OnSwipe().Remove(swipe_);
    touchController_.OnZoom().Remove(zoomId_);
}

void FreeCameraController::SetRotation(platform::Vector3 euler) {
    camera_.transform().SetRotation(platform::Quaternion::Euler(euler));
    movement_.SetRotation(euler);
}

}  // namespace hw::ui

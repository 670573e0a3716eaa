/*
 * Moves the camera part of the way to a piece and remembers its starting point for one undo.
 * MoveTowards sets moved_, and either Return or Release consumes it, so a second call of either
 * does nothing.
 */
#include "life/interaction/MenuCameraMove.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FollowCameraHandler.h"

namespace hw::life {

using platform::Vector3;

void MenuCameraMove::MoveTowards(Vector3 piece) {
    ui::CameraController* camera = ui::CameraController::Instance();
    platform::Camera* sceneCamera = camera ? camera->SceneCamera() : nullptr;
    ui::FollowCameraHandler* follow = camera ? camera->FollowCameraHandler() : nullptr;
    moved_ = sceneCamera && follow;
    if (!moved_) return;
    position_ = sceneCamera->transform().position();
    const Vector3 offset = follow->FollowOffset();
    // With the camera at (0, 10, 0), a piece at (4, 0, 6) and an offset of (0, 8, -10), the
    // framing point is (4, 10, -4) and the glide ends at (2, 10, -2).
    const Vector3 framing{piece.x + offset.x, position_.y, piece.z + offset.z};
    follow->FollowTarget(position_ + (framing - position_) * 0.5f, false, kSeconds);
}

void MenuCameraMove::Return() {
    if (!moved_) return;
    moved_ = false;
    ui::CameraController* camera = ui::CameraController::Instance();
    ui::FollowCameraHandler* follow = camera ? camera->FollowCameraHandler() : nullptr;
    if (!follow || !follow->HasValidSceneCamera()) return;
    // The free camera is switched on from the glide's callback, not alongside its start.
    follow->FollowTarget(position_, false, kSeconds, [] { ui::CameraController::SetFreeCameraActive(true); });
}

void MenuCameraMove::Release(bool activateFreeCamera) {
    if (!moved_) return;
    moved_ = false;
    if (activateFreeCamera) ui::CameraController::SetFreeCameraActive(true);
}

}  // namespace hw::life

#pragma once

#include "platform/engine/Math.h"
#include "ui/camera/CameraMovementSettings.h"

namespace hw::platform {
class BoxCollider;
class Camera;
}  // namespace hw::platform

namespace hw::ui {

// The older free camera's movement: a drag moves a target over the ground along the camera's heading,
// kept inside a box (a taller one while dragging, the collider's own box at rest); zooming along the view
// direction pitches the camera towards a top view above a height and shrinks the boxes. Step() brings the
// camera to its target.
class CameraMovement {
  public:
    CameraMovement(platform::Camera& camera, const CameraMovementSettings& settings);

    // No collider: free movement.
    void SetBoundsCollider(const platform::BoxCollider* collider, float maxYBound);
    void SetRotation(platform::Vector3 euler);
    void SetCameraPosition(platform::Vector3 position) { targetPosition_ = position; }

    // A swipe frame (the first one only remembers the pointer).
    void Handle(bool isStart);
    // A frame without touches.
    void HandleIdle();
    void MoveCamera(platform::Vector3 offset);
    // Along the view direction; refused when the height would leave the tall box.
    void SetZoom(float offset);
    // One frame towards the target position and rotation.
    void Step(float deltaTime);

    platform::Vector3 TargetPosition() const { return targetPosition_; }
    platform::Quaternion TargetRotation() const { return targetRotation_; }
    platform::Vector3 CameraDirection() const { return cameraDir_; }
    float MoveSpeedNow() const { return moveSpeed_; }

  private:
    void Clamp(platform::Vector3 min, platform::Vector3 max);

    platform::Camera& camera_;
    CameraMovementSettings settings_;
    platform::Vector2 lastSwipePos_;
    float moveSpeed_ = 1;
    float rotationSpeed_ = 1;
    platform::Vector3 defaultCameraRotation_;
    platform::Vector3 topCameraRotation_;
    platform::Vector3 cameraDir_ = platform::Vector3::Forward();
    platform::Quaternion movingRotation_;
    platform::Vector3 targetPosition_;
    platform::Quaternion targetRotation_;
    platform::Vector3 minBoundMinBox_, maxBoundMinBox_;
    platform::Vector3 minBoundMaxBox_, maxBoundMaxBox_;
    platform::Vector3 minBoundLocal_, maxBoundLocal_;
    platform::Vector3 minBoundOffset_, maxBoundOffset_;
    float maxYBound_ = 0;
    bool isFreeMoving_ = true;
};

}  // namespace hw::ui

#pragma once

#include "platform/engine/Math.h"
#include "ui/camera/CameraMovementSettings.h"

namespace hw::platform {
class Camera;
}

namespace hw::ui {

class CameraMovement;

// The older free camera's pinch: two fingers spreading or closing move the camera along its view
// direction by the change of their spacing.
class CameraZoom {
  public:
    CameraZoom(platform::Camera& camera, CameraMovement& movement, const CameraMovementSettings& settings,
               platform::Plane castPlane);

    // A frame of a two-finger gesture (the first one only remembers the fingers).
    void Handle(bool isStart);

    // The ground point under the fingers' midpoint when the pinch began.
    platform::Vector3 CenterTouch() const { return centerTouch_; }

  private:
    platform::Camera& camera_;
    platform::Plane castPlane_;
    float speed_;
    CameraMovement& movement_;
    platform::Vector2 lastPos0_, lastPos1_;
    int finger0_ = -1, finger1_ = -1;
    platform::Vector3 centerTouch_;
};

}  // namespace hw::ui

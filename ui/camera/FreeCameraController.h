#pragma once

#include "platform/engine/EngineEvent.h"
#include "platform/engine/Math.h"
#include "ui/camera/CameraMovement.h"
#include "ui/camera/CameraMovementSettings.h"
#include "ui/camera/CameraZoom.h"

namespace hw::platform {
class BoxCollider;
class Camera;
}  // namespace hw::platform

namespace hw::ui {

class TouchController;

// An older free camera kept beside the pivot camera: drag to move within box bounds, pinch to zoom
// along the view. Nothing in the game's scenes creates it.
class FreeCameraController {
  public:
    FreeCameraController(platform::Camera& camera, TouchController& touchController,
                         const CameraMovementSettings& settings);
    ~FreeCameraController();
    FreeCameraController(const FreeCameraController&) = delete;
    FreeCameraController& operator=(const FreeCameraController&) = delete;

    // Listens to the touch controller and starts from where the camera is.
    void Activate();
    void Stop();
    void Dispose() { Stop(); }

    void SetBoundsCollider(const platform::BoxCollider* collider, float maxYBound) {
        movement_.SetBoundsCollider(collider, maxYBound);
    }
    // The camera's rotation and the movement's default and top rotations.
    void SetRotation(platform::Vector3 euler);

    CameraMovement& Movement() { return movement_; }
    CameraZoom& Zoom() { return zoom_; }

  private:
    platform::Camera& camera_;
    TouchController& touchController_;
    CameraMovement movement_;
    CameraZoom zoom_;
    bool active_ = false;
    platform::EngineEvent<>::Id noClick_ = 0;
    platform::EngineEvent<bool>::Id swipe_ = 0, zoomId_ = 0;
};

}  // namespace hw::ui

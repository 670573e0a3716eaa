#pragma once

#include "ui/camera/PivotCameraGestures.h"
#include "ui/camera/PivotCameraState.h"
#include "ui/camera/PivotCameraTransform.h"

namespace hw::platform {
class Collider;
}

namespace hw::ui {

// The player's camera: orbits a pivot on the ground at a fixed heading, pans, pinches, glides on after a
// flick and settles back inside its bounds and distance limits.
class PivotFreeCameraController {
  public:
    PivotFreeCameraController(platform::Camera& camera, const FreeCameraSettings& settings);
    PivotFreeCameraController(const PivotFreeCameraController&) = delete;
    PivotFreeCameraController& operator=(const PivotFreeCameraController&) = delete;

    // Bounds from the collider's world box; none clears them.
    void SetBoundsCollider(const platform::Collider* collider);
    float GetTiltAngleForDistance(float distance) const { return state_.GetTiltAngleForDistance(distance); }
    void SetPanInputFromEvents(bool fromEvents) { state_.PanFromEvents = fromEvents; }
    void FeedPanInput(platform::Vector2 screen, bool isStart);
    void FeedPanEnd();
    // Takes over the camera where scripted moves left it.
    void SyncFromCamera();
    void Update();

    const PivotCameraState& State() const { return state_; }
    const FreeCameraSettings& Settings() const { return state_.Settings(); }

  private:
    static float DeltaTime();

    PivotCameraState state_;
    PivotCameraTransform placement_;
    PivotCameraGestures gestures_;
};

}  // namespace hw::ui

#pragma once

#include "ui/camera/PivotCameraState.h"

namespace hw::ui {

// Puts the camera where the state says: pitch from the tilt curve, fixed yaw, pivot minus forward x distance.
class PivotCameraTransform {
  public:
    explicit PivotCameraTransform(PivotCameraState& state) : state_(&state) {}

    // Every frame: the smoothed pivot and distance.
    void ApplySmoothed() const;
    // Jumps to the targets; callers set Distance to TargetDistance first.
    void ApplyImmediate() const;

  private:
    void Place(platform::Vector3 pivot, float tilt, float distance) const;

    PivotCameraState* state_;
};

}  // namespace hw::ui

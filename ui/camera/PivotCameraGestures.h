#pragma once

#include "ui/camera/PivotCameraState.h"
#include "ui/camera/PivotCameraTransform.h"

namespace hw::ui {

// One-finger pans (the ground follows the finger) and two-finger pinches (zoom about the point between
// the fingers), turned into target pivot and distance changes.
class PivotCameraGestures {
  public:
    PivotCameraGestures(PivotCameraState& state, PivotCameraTransform& placement)
        : state_(&state), placement_(&placement) {}

    void BeginPan(platform::Vector2 screen);
    void ContinuePan(platform::Vector2 screen, float deltaTime);
    void EndPan();
    void BeginPinch(platform::Vector2 s0, platform::Vector2 s1);
    void ContinuePinch(platform::Vector2 s0, platform::Vector2 s1);
    void EndPinch();

    // Raw touches: pinches always, one-finger pans only when they do not come from swipe events.
    void HandleTouch(float deltaTime);

  private:
    PivotCameraState* state_;
    PivotCameraTransform* placement_;
};

}  // namespace hw::ui

/*
 * Turns finger positions into new targets in the shared state, leaving the visible pivot and
 * distance for the controller to smooth. A gesture's Begin call sets State, its Continue call does
 * nothing unless State still matches, and its End call clears only its own kind, so stray calls
 * are ignored. Screen points are cast to the ground through the camera's present pose, which is
 * why a pinch places the camera before it measures.
 */
#include "ui/camera/PivotCameraGestures.h"

#include <optional>

#include "platform/engine/Input.h"

namespace hw::ui {

using platform::Input;
using platform::TouchPhase;
using platform::Vector2;
using platform::Vector3;

void PivotCameraGestures::BeginPan(Vector2 screen) {
    PivotCameraState& s = *state_;
    s.State = GestureState::Pan;
    // A new touch stops the glide left by the last pan.
    s.PanVelocityWorld = Vector3::Zero();
    s.PanLastScreen = screen;
    // A drag that starts off the ground never pans.
    if (!s.TryScreenToGround(screen)) s.State = GestureState::None;
}

void PivotCameraGestures::ContinuePan(Vector2 screen, float deltaTime) {
    PivotCameraState& s = *state_;
    if (s.State != GestureState::Pan) return;
    const std::optional<Vector3> a = s.TryScreenToGround(s.PanLastScreen);
    const std::optional<Vector3> b = s.TryScreenToGround(screen);
    // PanLastScreen stays put on a miss, so the next step that finds the ground covers the whole
    // gap.
    if (!a || !b) return;
    const FreeCameraSettings& settings = s.Settings();
    // Old point minus new point: the camera moves against the finger. With the default gains, 1
    // unit of finger travel over the ground becomes 1 x 1.2 x 1.5 = 1.8 units of pivot.
    const Vector3 step{(a->x - b->x) * settings.PanSensitivity * settings.PanMultiplierX, 0,
                       (a->z - b->z) * settings.PanSensitivity * settings.PanMultiplierZ};
    s.TargetPivot = s.ClampPivot(s.TargetPivot + step);
    // Becomes the glide once the finger lifts; a last step of 0 leaves none. The floor keeps a
    // zero frame time from dividing by 0.
    s.PanVelocityWorld = step / std::max(deltaTime, 0.0001f);
    s.PanLastScreen = screen;
}

void PivotCameraGestures::EndPan() {
    if (state_->State == GestureState::Pan) state_->State = GestureState::None;
}

void PivotCameraGestures::BeginPinch(Vector2 s0, Vector2 s1) {
    PivotCameraState& s = *state_;
    s.State = GestureState::Pinch;
    s.PanVelocityWorld = Vector3::Zero();
    s.PinchStartScreenDistance = Vector2::Distance(s0, s1);
    s.PinchStartDistance = s.TargetDistance;
    s.PinchAnchorWorld = s.TryScreenToGround((s0 + s1) * 0.5f).value_or(s.TargetPivot);
}

void PivotCameraGestures::ContinuePinch(Vector2 s0, Vector2 s1) {
    PivotCameraState& s = *state_;
    if (s.State != GestureState::Pinch || s.PinchStartScreenDistance <= 0.0001f) return;
    const FreeCameraSettings& settings = s.Settings();
    // Measured from the pinch's start, not the last frame, so errors do not add up. At the default
    // 0.015, fingers 200 further apart on screen bring a distance of 20 down to 17.
    const float spread = Vector2::Distance(s0, s1) - s.PinchStartScreenDistance;
    const float zoomed = s.ElasticZoom(s.PinchStartDistance - spread * settings.ZoomSpeed,
                                       settings.MinDistance, s.GetEffectiveMaxDistance());

    const Vector3 startPivot = s.TargetPivot;
    const float startDistance = s.Distance;
    s.Distance = s.TargetDistance = zoomed;
    // The camera has to stand at the new distance for the ray below to be right, and ClampPivot
    // reads Distance too, so the old value returns only at the end.
    placement_->ApplyImmediate();
    // Keep the anchor under the fingers' midpoint, which also lets two fingers pan.
    if (std::optional<Vector3> h = s.TryScreenToGround((s0 + s1) * 0.5f)) {
        const Vector3 shift = s.PinchAnchorWorld - *h;
        s.TargetPivot = s.ClampPivot(startPivot + Vector3{shift.x, 0, shift.z});
    }
    // The smoothing carries the visible distance to the new target.
    s.Distance = startDistance;
}

void PivotCameraGestures::EndPinch() {
    if (state_->State == GestureState::Pinch) state_->State = GestureState::None;
}

void PivotCameraGestures::HandleTouch(float deltaTime) {
    const int count = Input::touchCount();
    if (count == 1) {
        if (state_->PanFromEvents) return;
        const platform::Touch touch = Input::GetTouch(0);
        switch (touch.phase) {
            case TouchPhase::Began:
                BeginPan(touch.position);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                ContinuePan(touch.position, deltaTime);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                EndPan();
                break;
        }
        return;
    }
    if (count < 2) return;
    const platform::Touch t0 = Input::GetTouch(0);
    const platform::Touch t1 = Input::GetTouch(1);
    if (state_->State == GestureState::Pinch && t0.phase != TouchPhase::Began &&
        t1.phase != TouchPhase::Began) {
        ContinuePinch(t0.position, t1.position);
    } else {
        // Also reached from a running pan: a second finger turns it into a pinch.
        BeginPinch(t0.position, t1.position);
    }
    auto lifted = [](TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; };
    if (lifted(t0.phase) || lifted(t1.phase)) EndPinch();
}

}  // namespace hw::ui

/*
 * Owns the camera state and runs one frame of it: raw touches move the targets, a camera without a
 * gesture glides and eases back inside its limits, then the visible pivot and distance are
 * smoothed toward the targets and placed. Elastic overshoot is therefore left alone during a
 * gesture and undone after it. SyncFromCamera works the other way, deriving the state from the
 * camera's pose, and clears all motion so that nothing from before carries over.
 */
#include "ui/camera/PivotFreeCameraController.h"

#include <cmath>

#include "platform/engine/Input.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "ui/camera/CameraMath.h"

namespace hw::ui {

using platform::Vector3;
using platform::Mathf::Clamp;
using platform::Mathf::Clamp01;

PivotFreeCameraController::PivotFreeCameraController(platform::Camera& camera,
                                                     const FreeCameraSettings& settings)
    : state_(camera, settings), placement_(state_), gestures_(state_, placement_) {
    const Vector3 position = camera.transform().position();
    // The first pivot lies straight below the camera; ApplyImmediate then moves the camera back
    // from it.
    state_.Pivot = state_.TargetPivot = {position.x, settings.GroundY, position.z};
    state_.Distance = state_.TargetDistance =
        Clamp(state_.EstimateDistanceToGroundPivot(), settings.MinDistance, settings.MaxDistance);
    placement_.ApplyImmediate();
}

float PivotFreeCameraController::DeltaTime() {
    const platform::FrameLoop* loop = platform::FrameLoop::Current();
    return loop ? loop->DeltaTime() : 0.0f;
}

void PivotFreeCameraController::SetBoundsCollider(const platform::Collider* collider) {
    state_.HasBounds = collider != nullptr;
    // This is a copy of the box, so a collider that moves later has to be set again.
    state_.Bounds = collider ? collider->bounds() : platform::Bounds{};
}

void PivotFreeCameraController::FeedPanInput(platform::Vector2 screen, bool isStart) {
    if (isStart) {
        gestures_.BeginPan(screen);
    } else {
        gestures_.ContinuePan(screen, DeltaTime());
    }
}

// Ends a pinch as well as a pan. PanVelocityWorld is kept, which is what lets Update start the
// glide.
void PivotFreeCameraController::FeedPanEnd() {
    if (state_.State == GestureState::Pan || state_.State == GestureState::Pinch)
        state_.State = GestureState::None;
}

void PivotFreeCameraController::SyncFromCamera() {
    PivotCameraState& s = state_;
    const FreeCameraSettings& settings = s.Settings();
    const platform::Transform& t = s.Camera().transform();
    const platform::Ray view(t.position(), t.forward());
    float along = 0;
    const bool parallel = std::fabs(view.direction.y) < platform::Mathf::Epsilon;
    std::optional<float> hit = parallel ? std::nullopt : RayPlaneDistance(view, s.GroundPlane());
    if (hit && *hit <= settings.RayMaxDistance) {
        along = *hit;
    } else {
        along = s.EstimateDistanceToGroundPivot();
    }
    // The cap at the tilt for this distance: a view 100 long gets a tilt of 30 by default and
    // comes in to 35 / 0.5 = 70.
    const float cap = (settings.MaxDistance - settings.GroundY) /
                      std::max(std::sin(s.GetTiltAngleForDistance(along) * platform::Mathf::Deg2Rad), 0.2f);
    s.Distance = s.TargetDistance = Clamp(along, settings.MinDistance, std::max(settings.MinDistance, cap));
    // Distance must be set by now, as ClampPivot reads it. The pivot uses the unclamped length, so
    // cutting the distance does not by itself shift the spot looked at.
    s.Pivot = s.TargetPivot = s.ClampPivot(t.position() + t.forward() * along);
    s.PivotVel = Vector3::Zero();
    s.DistanceVel = 0;
    s.PanVelocityWorld = Vector3::Zero();
    s.State = GestureState::None;
    placement_.ApplyImmediate();
}

void PivotFreeCameraController::Update() {
    PivotCameraState& s = state_;
    const FreeCameraSettings& settings = s.Settings();
    const float dt = DeltaTime();

    if (platform::Input::touchSupported() && platform::Input::touchCount() > 0) gestures_.HandleTouch(dt);

    if (s.State == GestureState::None) {
        if (s.PanVelocityWorld.SqrMagnitude() > 0.000001f) {
            s.TargetPivot += s.PanVelocityWorld * dt * settings.InertiaMultiplier;
            // Exponential decay fades the speed alike at any frame rate: with damping 9, a frame
            // of 1/60 s keeps exp(-0.15), about 86%.
            s.PanVelocityWorld *= std::exp(-settings.InertiaDamping * dt);
        }
        const float limited = Clamp(s.TargetDistance, settings.MinDistance, s.GetEffectiveMaxDistance());
        // Clamp01 stops a long frame from overshooting the limit.
        s.TargetDistance += (limited - s.TargetDistance) * Clamp01(dt * settings.ZoomReturnSpeed);
        if (s.HasBounds) {
            const PivotCameraState::PivotLimits limits = s.GetBoundsClamp();
            // The hard clamp acts on the target only; the smoothing below brings the visible pivot
            // back without a jump.
            s.TargetPivot.x = Clamp(s.TargetPivot.x, limits.minX, limits.maxX);
            s.TargetPivot.z = Clamp(s.TargetPivot.z, limits.minZ, limits.maxZ);
        }
    }

    s.Pivot = SmoothDamp(s.Pivot, s.TargetPivot, s.PivotVel, settings.PanSmoothing, dt);
    s.Distance = SmoothDamp(s.Distance, s.TargetDistance, s.DistanceVel, settings.ZoomSmoothing, dt);
    placement_.ApplySmoothed();
}

}  // namespace hw::ui

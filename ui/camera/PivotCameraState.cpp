/*
 * Holds the pivot camera's state and the geometry computed from it. Tilt depends on distance, and
 * the distance cap and bounds limits depend on tilt in turn, so the order in which callers write
 * distances and pivots matters. CurrentTilt and the bounds limits follow the smoothed Distance,
 * while the effective cap follows TargetDistance.
 */
#include "ui/camera/PivotCameraState.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/engine/Transform.h"
#include "ui/camera/CameraMath.h"

namespace hw::ui {

using platform::Vector3;
using platform::Mathf::Clamp01;

namespace {
// Below about 11.5 degrees the sine is floored so the distance cap stays finite.
constexpr float kMinTiltSine = 0.2f;

float TiltSine(float tiltDegrees) {
    return std::max(std::sin(tiltDegrees * platform::Mathf::Deg2Rad), kMinTiltSine);
}
}  // namespace

PivotCameraState::PivotCameraState(platform::Camera& camera, const FreeCameraSettings& settings)
    : camera_(&camera), settings_(settings), groundPlane_(Vector3::Up(), Vector3{0, settings.GroundY, 0}) {}

// Linear between two ends. With the defaults the tilt is 60 up to distance 10 and 30 from 35 on;
// at 22.5 it is halfway, 60 + 0.5 x (30 - 60) = 45. Null settings give 0.
float PivotCameraState::GetTiltAngleForDistance(const FreeCameraSettings* s, float d) {
    if (!s) return 0;
    if (d <= s->TiltStartDistance) return s->TiltAngleAtMinZoom;
    const float range = s->MaxDistance - s->TiltStartDistance;
    // Without a usable range to divide by, the tilt jumps straight to the far angle.
    if (range <= 0.0001f) return s->TiltAngleAtMaxZoom;
    return s->TiltAngleAtMinZoom +
           Clamp01((d - s->TiltStartDistance) / range) * (s->TiltAngleAtMaxZoom - s->TiltAngleAtMinZoom);
}

// Height over the pivot is distance times the sine of the tilt, hence the division: by default 35
// / 0.5 = 70 at the flattest tilt and 35 / 0.866, about 40, at the steepest.
float PivotCameraState::GetEffectiveMaxDistance() const {
    return (settings_.MaxDistance - settings_.GroundY) / TiltSine(TargetTilt());
}

float PivotCameraState::FarthestDistance() const {
    const FreeCameraSettings& s = settings_;
    auto cap = [&](float d) { return (s.MaxDistance - s.GroundY) / TiltSine(GetTiltAngleForDistance(d)); };
    // From MaxDistance out the tilt no longer changes, nor does the cap.
    const float far = std::max(s.MaxDistance, s.MinDistance);
    if (cap(far) >= far) return cap(far);
    if (cap(s.MinDistance) <= s.MinDistance) return s.MinDistance;
    float lo = s.MinDistance, hi = far;
    // cap(lo) >= lo and cap(hi) < hi hold throughout, so returning lo keeps the result within its
    // cap.
    for (int i = 0; i < 32; ++i) {
        const float mid = (lo + hi) / 2;
        (cap(mid) >= mid ? lo : hi) = mid;
    }
    return lo;
}

// The root softens large overshoots: with a minimum of 6, asking for 2 gives 6 - 2 x 0.35 = 5.3.
float PivotCameraState::ElasticZoom(float v, float min, float max) const {
    if (v < min) return min - std::sqrt(min - v) * settings_.ZoomElasticity;
    if (v > max) return max + std::sqrt(v - max) * settings_.ZoomElasticity;
    return v;
}

float PivotCameraState::Elastic(float v, float min, float max) const {
    if (v < min) return min - (min - v) * settings_.BoundsElasticity;
    if (v > max) return max + (v - max) * settings_.BoundsElasticity;
    return v;
}

// The reference points into a one-entry memo, so its value holds only until a call with another
// tilt or yaw.
const PivotCameraState::Turn& PivotCameraState::TurnAt(float tilt) const {
    const float yaw = settings_.HorizontalRotation;
    const auto tiltBits = std::bit_cast<std::uint32_t>(tilt), yawBits = std::bit_cast<std::uint32_t>(yaw);
    if (!turnMemo_.known || turnMemo_.tilt != tiltBits || turnMemo_.yaw != yawBits) {
        const platform::Quaternion rotation = PitchYawRotation(tilt, yaw);
        turnMemo_ = {tiltBits, yawBits, true, {rotation, rotation * Vector3::Forward()}};
    }
    return turnMemo_.turn;
}

PivotCameraState::PivotLimits PivotCameraState::GetBoundsClamp() const {
    const Vector3 forward = TurnAt(CurrentTilt()).forward;
    const Vector3 offset = -forward * Distance;
    const float pad = settings_.BoundsPadding;
    const Vector3 c = Bounds.center, e = Bounds.extents;
    // The camera stands at pivot plus offset, so the box limits shift by minus offset. For a box
    // from -20 to 20 with padding 0.5 and offset.x = -10, the pivot may run from -9.5 to 29.5.
    return {c.x - e.x + pad - offset.x, c.x + e.x - pad - offset.x, c.z - e.z + pad - offset.z,
            c.z + e.z - pad - offset.z};
}

Vector3 PivotCameraState::ClampPivot(Vector3 p) const {
    if (HasBounds) {
        const PivotLimits limits = GetBoundsClamp();
        p.x = Elastic(p.x, limits.minX, limits.maxX);
        p.z = Elastic(p.z, limits.minZ, limits.maxZ);
    }
    return {p.x, settings_.GroundY, p.z};
}

std::optional<Vector3> PivotCameraState::TryScreenToGround(platform::Vector2 screen) const {
    const platform::Ray ray = camera_->ScreenPointToRay(Vector3{screen});
    if (std::fabs(ray.direction.y) < platform::Mathf::Epsilon) return std::nullopt;
    const std::optional<float> t = RayPlaneDistance(ray, groundPlane_);
    // Rays close to the horizon land very far away, where a small finger move would throw the
    // pivot.
    if (!t || *t > settings_.RayMaxDistance) return std::nullopt;
    Vector3 hit = ray.GetPoint(*t);
    hit.y = settings_.GroundY;
    return hit;
}

float PivotCameraState::GetDistanceToGroundFromView(const platform::Camera* camera,
                                                    const FreeCameraSettings* settings, float fallback) {
    if (!camera || !settings) return fallback;
    const platform::Transform& t = camera->transform();
    const platform::Ray ray(t.position(), t.forward());
    const platform::Plane ground(Vector3::Up(), Vector3{0, settings->GroundY, 0});
    return RayPlaneDistance(ray, ground).value_or(fallback);
}

float PivotCameraState::EstimateDistanceToGroundPivot() const {
    const float alongView = GetDistanceToGroundFromView(camera_, &settings_, -1.0f);
    if (alongView > 0) return alongView;
    // The sine turns height into length along the view: 10 up at 30 degrees gives 20.
    return std::fabs(camera_->transform().position().y - settings_.GroundY) / TiltSine(CurrentTilt());
}

}  // namespace hw::ui

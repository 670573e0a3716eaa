#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/Camera.h"
#include "platform/engine/Math.h"
#include "ui/camera/FreeCameraSettings.h"

namespace hw::ui {

enum class GestureState { None = 0, Pan = 1, Pinch = 2 };

// Everything the pivot camera knows: where it orbits, how far away, the gesture in progress, and the
// geometry rules (tilt curve, distance cap, elastic limits, screen-to-ground rays) built on the settings.
class PivotCameraState {
  public:
    PivotCameraState(platform::Camera& camera, const FreeCameraSettings& settings);

    platform::Camera& Camera() const { return *camera_; }
    const FreeCameraSettings& Settings() const { return settings_; }
    const platform::Plane& GroundPlane() const { return groundPlane_; }
    float GroundY() const { return settings_.GroundY; }

    bool HasBounds = false;
    platform::Bounds Bounds;
    platform::Vector3 Pivot;
    platform::Vector3 TargetPivot;
    float Distance = 0;
    float TargetDistance = 0;
    platform::Vector3 PivotVel;
    float DistanceVel = 0;
    GestureState State = GestureState::None;
    platform::Vector3 PanVelocityWorld;
    platform::Vector2 PanLastScreen;
    float PinchStartDistance = 0;
    float PinchStartScreenDistance = 0;
    platform::Vector3 PinchAnchorWorld;
    bool PanFromEvents = false;

    // Pitch for a camera-to-pivot distance: steep up close, flatter far out.
    static float GetTiltAngleForDistance(const FreeCameraSettings* settings, float distance);
    float GetTiltAngleForDistance(float distance) const {
        return GetTiltAngleForDistance(&settings_, distance);
    }
    float CurrentTilt() const { return GetTiltAngleForDistance(Distance); }
    float TargetTilt() const { return GetTiltAngleForDistance(TargetDistance); }

    // The camera's turn at a tilt (the settings' yaw) and its forward. The last one is kept while the
    // tilt and the yaw stay bit for bit the same, as they do on most frames.
    struct Turn {
        platform::Quaternion rotation;
        platform::Vector3 forward;
    };
    const Turn& TurnAt(float tilt) const;

    // The largest distance for the target's tilt: the camera never rises above MaxDistance over the ground.
    float GetEffectiveMaxDistance() const;
    // The farthest the camera may rest from its pivot when zoomed all the way out (the largest distance
    // within the cap at its own tilt).
    float FarthestDistance() const;
    float ElasticZoom(float v, float min, float max) const;
    float Elastic(float v, float min, float max) const;

    struct PivotLimits {
        float minX, maxX, minZ, maxZ;
    };
    // Pivot limits that keep the camera itself BoundsPadding inside the bounds box.
    PivotLimits GetBoundsClamp() const;
    // The elastic clamp of a pivot (when there are bounds), on the ground.
    platform::Vector3 ClampPivot(platform::Vector3 p) const;

    std::optional<platform::Vector3> TryScreenToGround(platform::Vector2 screen) const;
    // Along the camera's forward to the ground, or fallback when it does not meet the ground in front.
    static float GetDistanceToGroundFromView(const platform::Camera* camera,
                                             const FreeCameraSettings* settings, float fallback);
    float EstimateDistanceToGroundPivot() const;

  private:
    platform::Camera* camera_;
    FreeCameraSettings settings_;
    platform::Plane groundPlane_;
    struct TurnMemo {
        std::uint32_t tilt = 0, yaw = 0;
        bool known = false;
        Turn turn;
    };
    mutable TurnMemo turnMemo_;
};

}  // namespace hw::ui

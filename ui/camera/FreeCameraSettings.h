#pragma once

#include "platform/runtime/Json.h"

namespace hw::ui {

// Every number of the player's free camera: pan and zoom gains, smoothing, distance limits, the tilt
// curve, inertia and the elastic margins.
struct FreeCameraSettings {
    float GroundY = 0;
    float RayMaxDistance = 500;
    float PanSensitivity = 1.2f;
    float PanMultiplierX = 1.5f;
    float PanMultiplierZ = 1.5f;
    float PanSmoothing = 0.08f;
    float ZoomSpeed = 0.015f;
    float ZoomSmoothing = 0.08f;
    float MinDistance = 6;
    float MaxDistance = 35;
    float BoundsElasticity = 0.35f;
    float ZoomElasticity = 0.35f;
    float ZoomReturnSpeed = 0.35f;
    float HorizontalRotation = 45;
    float TiltAngleAtMaxZoom = 30;
    float TiltAngleAtMinZoom = 60;
    float TiltStartDistance = 10;
    float InertiaMultiplier = 1;
    float InertiaDamping = 9;
    float BoundsPadding = 0.5f;
};
HW_JSON_RECORD(FreeCameraSettings, GroundY, RayMaxDistance, PanSensitivity, PanMultiplierX, PanMultiplierZ,
               PanSmoothing, ZoomSpeed, ZoomSmoothing, MinDistance, MaxDistance, BoundsElasticity,
               ZoomElasticity, ZoomReturnSpeed, HorizontalRotation, TiltAngleAtMaxZoom, TiltAngleAtMinZoom,
               TiltStartDistance, InertiaMultiplier, InertiaDamping, BoundsPadding)

}  // namespace hw::ui

#pragma once

#include <optional>

#include "platform/engine/Math.h"

namespace hw::ui {

// A critically damped spring towards a target: it arrives in about smoothTime seconds and never
// overshoots. velocity carries the spring's state from frame to frame.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
platform::Vector3 SmoothDamp(platform::Vector3 current, platform::Vector3 target, platform::Vector3& velocity,
                             float smoothTime, float deltaTime);

// The distance along the ray to the plane, when the plane lies in front of the ray's origin.
std::optional<float> RayPlaneDistance(const platform::Ray& ray, const platform::Plane& plane);

// The unit vector, or zero for a vector shorter than 0.00001.
platform::Vector3 SafeNormalize(platform::Vector3 v);

// The camera orientation used throughout: pitch down by tilt, then yaw about the vertical axis.
platform::Quaternion PitchYawRotation(float tiltDegrees, float yawDegrees);

}  // namespace hw::ui

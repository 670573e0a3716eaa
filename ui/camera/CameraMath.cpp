/*
 * Holds the numeric helpers behind the camera's motion. Both SmoothDamp overloads measure the
 * offset from the target, advance it through SpringStep and add the target back, so the velocity a
 * caller passes in must be the same variable on each frame. The remaining helpers turn awkward
 * cases, such as a missed plane or a tiny vector, into an empty or zero result.
 */
#include "ui/camera/CameraMath.h"

#include <cmath>

namespace hw::ui {

using platform::Vector3;

namespace {

// One step of the spring for an offset from the target; returns the new offset.
float SpringStep(float offset, float& velocity, float omega, float deltaTime) {
    // With smoothTime 0.5, omega is 4. A 0.1 s step from offset 10 at rest gives x 0.4, decay
    // about 0.67 and pull 4, so the offset becomes about 9.4 and the velocity about -10.7.
    const float x = omega * deltaTime;
    // A polynomial fit of e^-x that stays stable for large steps.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float pull = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * pull) * decay;
    return (offset + pull) * decay;
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float startOffset = current - target;
    float offset = SpringStep(startOffset, velocity, omega, deltaTime);
    // Crossing the target would be an overshoot: stop on it.
    if ((startOffset > 0) != (offset > 0) && startOffset != 0) {
        offset = 0;
        velocity = 0;
    }
    return target + offset;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const Vector3 startOffset = current - target;
    Vector3 offset{SpringStep(startOffset.x, velocity.x, omega, deltaTime),
                   SpringStep(startOffset.y, velocity.y, omega, deltaTime),
                   SpringStep(startOffset.z, velocity.z, omega, deltaTime)};
    // A negative dot product means the offset now points away from its old side; all three axes
    // then stop together.
    if (Vector3::Dot(startOffset, offset) < 0) {
        offset = Vector3::Zero();
        velocity = Vector3::Zero();
    }
    return target + offset;
}

std::optional<float> RayPlaneDistance(const platform::Ray& ray, const platform::Plane& plane) {
    float enter = 0;
    if (!plane.Raycast(ray, enter)) return std::nullopt;
    return enter;
}

Vector3 SafeNormalize(Vector3 v) {
    const float m = v.Magnitude();
    return m < 0.00001f ? Vector3::Zero() : v / m;
}

platform::Quaternion PitchYawRotation(float tiltDegrees, float yawDegrees) {
    // The right-hand factor acts first, so the pitch turns about the unrotated X axis and adds no
    // roll.
    return platform::Quaternion::AngleAxis(yawDegrees, Vector3::Up()) *
           platform::Quaternion::AngleAxis(tiltDegrees, Vector3::Right());
}

}  // namespace hw::ui

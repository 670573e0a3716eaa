/*
 * Converts between world, viewport and camera space, and tracks which cameras are live. The
 * component does no projection math itself: Projection copies its pose and settings into a
 * CameraProjection, which does the work. Enabling a camera appends it to a shared list, disabling
 * or destroying it takes it out, and main searches that list in order.
 */
#include "platform/engine/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

namespace hw::platform {
namespace {

std::vector<Camera*>& LiveCameras() {
    // Allocated once and never freed, so a camera destroyed during static teardown can still
    // unregister.
    static std::vector<Camera*>* cameras = new std::vector<Camera*>();
    return *cameras;
}

void Unregister(Camera* camera) {
    auto& cameras = LiveCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), camera), cameras.end());
}

}  // namespace

// ---- projection math ----

Vector3 CameraProjection::WorldToViewportPoint(Vector3 world) const {
    // Undoes the camera's pose, leaving x to the right, y up and z as depth. Behind the camera z
    // is negative, which also mirrors x and y in perspective; callers can tell by the sign of the
    // returned z.
    Vector3 local = rotation.Inverse() * (world - position);
    float halfHeight, halfWidth;
    if (orthographic) {
        halfHeight = orthographicSize;
    } else {
        // The perspective divide by the depth; a point in the camera's own plane projects to infinity.
        float depth = std::fabs(local.z) < 1e-7f ? std::copysign(1e-7f, local.z) : local.z;
        halfHeight = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f) * depth;
    }
    halfWidth = halfHeight * aspect;
    return {0.5f + 0.5f * local.x / halfWidth, 0.5f + 0.5f * local.y / halfHeight, local.z};
}

Vector3 CameraProjection::ViewportToWorldPoint(Vector3 viewport) const {
    // Inverse of WorldToViewportPoint. With a 60 degree view, aspect 1 and z 10, half the height
    // is about 5.77, so viewport (1, 0.5) lands 5.77 to the right of the axis. In perspective, z 0
    // collapses every point onto the camera position.
    float halfHeight =
        orthographic ? orthographicSize : std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f) * viewport.z;
    float halfWidth = halfHeight * aspect;
    Vector3 local{(viewport.x * 2.0f - 1.0f) * halfWidth, (viewport.y * 2.0f - 1.0f) * halfHeight,
                  viewport.z};
    return position + rotation * local;
}

Ray CameraProjection::ViewportPointToRay(Vector3 viewport) const {
    Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // Orthographic rays are all parallel to the view; perspective rays fan out from the camera
    // position.
    Vector3 direction = orthographic ? rotation * Vector3::Forward() : origin - position;
    return Ray(origin, direction);
}

Matrix4x4 CameraProjection::worldToCameraMatrix() const {
    // The z flip turns a point 5 units in front into z -5, as a view down -z needs.
    return Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::TRS(position, rotation, Vector3::One()).Inverse();
}

Matrix4x4 CameraProjection::projectionMatrix() const {
    if (orthographic) {
        float h = orthographicSize, w = orthographicSize * aspect;
        return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
}

// ---- component ----

Camera::Camera() = default;

Camera::~Camera() {
    Unregister(this);
}

Camera* Camera::main() {
    for (Camera* camera : LiveCameras())
        if (camera->taggedMain_ && camera->isActiveAndEnabled()) return camera;
    return nullptr;
}

// This is the list itself, not a copy: enabling or disabling a camera while iterating over it
// invalidates the iterators.
const std::vector<Camera*>& Camera::allCameras() {
    return LiveCameras();
}

void Camera::OnEnable() {
    Unregister(this);
    LiveCameras().push_back(this);
}

void Camera::OnDisable() {
    Unregister(this);
}

int Camera::pixelWidth() const {
    // Width and height fall back to the screen separately when the texture's value is not
    // positive.
    return targetTexture_ && targetTexture_->width > 0 ? targetTexture_->width : Screen::width();
}

int Camera::pixelHeight() const {
    return targetTexture_ && targetTexture_->height > 0 ? targetTexture_->height : Screen::height();
}

float Camera::aspect() const {
    if (aspectOverride_ > 0.0f) return aspectOverride_;
    // The casts avoid integer division, which would turn 1920 / 1080 into 1.
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

void Camera::Render() {
    ++renderCount_;
    if (targetTexture_) ++targetTexture_->renderCount;
}

// A snapshot: later changes to the camera or its transform do not reach it.
CameraProjection Camera::Projection() const {
    CameraProjection p;
    const Transform& t = transform();
    p.position = t.position();
    p.rotation = t.rotation();
    p.fieldOfView = fieldOfView_;
    p.nearClipPlane = nearClipPlane_;
    p.farClipPlane = farClipPlane_;
    p.aspect = aspect();
    p.orthographic = orthographic_;
    p.orthographicSize = orthographicSize_;
    p.pixelWidth = static_cast<float>(pixelWidth());
    p.pixelHeight = static_cast<float>(pixelHeight());
    return p;
}

}  // namespace hw::platform

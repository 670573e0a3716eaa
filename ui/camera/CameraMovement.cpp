/*
 * Turns drags and zoom steps into a target pose and eases the camera towards it. Input methods
 * change only the target and the speed; Step alone moves the camera, so it has to run on each
 * frame. SetRotation supplies the heading for drags and the line for zooming, and
 * SetBoundsCollider supplies the boxes that the clamps use.
 */
#include "ui/camera/CameraMovement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

namespace hw::ui {

using platform::Quaternion;
using platform::Vector3;

namespace {

// The linear blend of two rotations, renormalised.
Quaternion Blend(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // A quaternion and its negation are the same rotation; flipping b makes the blend take the
    // shorter arc.
    if (Quaternion::Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    Quaternion q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    const float length = std::sqrt(Quaternion::Dot(q, q));
    return length > 0 ? Quaternion{q.x / length, q.y / length, q.z / length, q.w / length} : b;
}

}  // namespace

CameraMovement::CameraMovement(platform::Camera& camera, const CameraMovementSettings& settings)
    : camera_(camera),
      settings_(settings),
      moveSpeed_(settings.MoveSpeed),
      rotationSpeed_(settings.RotationSpeed) {
    // Starting from the camera's present pose keeps Step from moving it before any input arrives.
    targetPosition_ = camera.transform().position();
    targetRotation_ = camera.transform().rotation();
}

void CameraMovement::SetBoundsCollider(const platform::BoxCollider* collider, float maxYBound) {
    isFreeMoving_ = collider == nullptr;
    if (!collider) return;
    const platform::Bounds box = collider->bounds();
    const Vector3 c = box.center, h = box.extents;
    minBoundMinBox_ = c - h;
    maxBoundMinBox_ = c + h;
    // The extra height goes both ways: centre 10, half height 4 and ZoomRangeOffset 3 give 6 to 14
    // at rest and 3 to 17 while dragging.
    const Vector3 tall{h.x, h.y + settings_.ZoomRangeOffset, h.z};
    minBoundMaxBox_ = c - tall;
    maxBoundMaxBox_ = c + tall;
    minBoundLocal_ = {-h.x, 0, -h.z};
    maxBoundLocal_ = {h.x, 0, h.z};
    minBoundOffset_ = {};
    maxBoundOffset_ = {};
    maxYBound_ = maxYBound;
}

void CameraMovement::SetRotation(Vector3 euler) {
    defaultCameraRotation_ = euler;
    topCameraRotation_ = euler + Vector3{settings_.TopCameraAngleOffset, 0, 0};
    targetRotation_ = Quaternion::Euler(euler);
    // SetZoom pitches the target but leaves this direction alone, so zooming in and out runs along
    // one line.
    cameraDir_ = targetRotation_ * Vector3::Forward();
    // Dropping the vertical part keeps drags level. A view straight down has no heading, hence the
    // fallback.
    Vector3 level{cameraDir_.x, 0, cameraDir_.z};
    movingRotation_ = level.SqrMagnitude() > 0 ? Quaternion::LookRotation(level) : Quaternion{};
}

void CameraMovement::Handle(bool isStart) {
    const platform::Vector2 pointer =
        platform::Input::touchCount() > 0
            ? platform::Input::GetTouch(0).position
            : platform::Vector2{platform::Input::mousePosition().x, platform::Input::mousePosition().y};
    if (isStart) {
        lastSwipePos_ = pointer;
        return;
    }
    // Last minus current moves the camera against the finger: 100 pixels to the right on a 1000
    // pixel screen gives -0.1 times MoveSensitivity sideways.
    const platform::Vector2 d = lastSwipePos_ - pointer;
    lastSwipePos_ = pointer;
    if (platform::Vector2::Dot(d, d) <= std::numeric_limits<float>::min()) return;
    // Both components are divided by the width, so a drag moves as far up the screen as across it.
    const float width = static_cast<float>(platform::Screen::width());
    MoveCamera(movingRotation_ * Vector3{d.x / width, 0, d.y / width} * settings_.MoveSensitivity);
}

void CameraMovement::Clamp(Vector3 min, Vector3 max) {
    // std::clamp needs its lower limit not to exceed the upper. For a box from -10 to 10 with
    // offsets of 12 the limits would be 2 and -2, so the upper one is raised to 2.
    targetPosition_.x = std::clamp(targetPosition_.x, min.x + minBoundOffset_.x,
                                   std::max(min.x + minBoundOffset_.x, max.x - maxBoundOffset_.x));
    targetPosition_.y = std::clamp(targetPosition_.y, min.y, std::max(min.y, max.y));
    targetPosition_.z = std::clamp(targetPosition_.z, min.z + minBoundOffset_.z,
                                   std::max(min.z + minBoundOffset_.z, max.z - maxBoundOffset_.z));
}

void CameraMovement::MoveCamera(Vector3 offset) {
    targetPosition_ = targetPosition_ + offset;
    if (!isFreeMoving_) Clamp(minBoundMaxBox_, maxBoundMaxBox_);
    moveSpeed_ = settings_.MoveSpeed;
}

void CameraMovement::HandleIdle() {
    // The target jumps back inside the smaller box at once; the camera follows at the idle speed.
    if (!isFreeMoving_) Clamp(minBoundMinBox_, maxBoundMinBox_);
    moveSpeed_ = settings_.IdleSpeed;
}

void CameraMovement::SetZoom(float offset) {
    const Vector3 candidate = targetPosition_ + cameraDir_ * offset;
    if (candidate.y > minBoundMaxBox_.y && candidate.y < maxBoundMaxBox_.y) {
        targetPosition_ = candidate;
        // A top height at the default height would divide by zero: then the pitch never changes.
        const float range = maxYBound_ - settings_.MaxHeightDefaultSettings;
        const float t =
            range != 0 ? std::max(candidate.y - settings_.MaxHeightDefaultSettings, 0.0f) / range : 0.0f;
        const float pitch = std::clamp(t, 0.0f, 1.0f);
        targetRotation_ =
            Quaternion::Euler(defaultCameraRotation_ + (topCameraRotation_ - defaultCameraRotation_) * pitch);
        // With a default height of 10, a top of 20 and a candidate at 15, t is 0.5;
        // TopBoundsOffset 0.4 and a half width of 50 then take 10 off each side. Unlike the pitch,
        // t is not capped at 1 here.
        const Vector3 shrink{t * settings_.TopBoundsOffset * maxBoundLocal_.x, 0,
                             t * settings_.TopBoundsOffset * maxBoundLocal_.z};
        minBoundOffset_ = shrink;
        maxBoundOffset_ = shrink;
    }
    // The empty move only clamps the target again with the new offsets. It also sets the drag
    // speed, so the earlier speed is put back.
    const float speed = moveSpeed_;
    MoveCamera({});
    moveSpeed_ = speed;
}

void CameraMovement::Step(float deltaTime) {
    platform::Transform& t = camera_.transform();
    t.SetPosition(Vector3::Lerp(t.position(), targetPosition_, deltaTime * moveSpeed_));
    t.SetRotation(Blend(t.rotation(), targetRotation_, deltaTime * rotationSpeed_));
}

}  // namespace hw::ui

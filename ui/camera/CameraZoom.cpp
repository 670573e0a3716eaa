/*
 * Converts a two-finger pinch into zoom steps for the movement object. A start frame stores
 * positions and finger ids, and later frames compare against them, so a gesture has to open with
 * isStart set.
 */
#include "ui/camera/CameraZoom.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "ui/camera/CameraMovement.h"

namespace hw::ui {

using platform::Input;
using platform::Vector2;

CameraZoom::CameraZoom(platform::Camera& camera, CameraMovement& movement,
                       const CameraMovementSettings& settings, platform::Plane castPlane)
    : camera_(camera), castPlane_(castPlane), speed_(settings.ZoomSpeed), movement_(movement) {}

void CameraZoom::Handle(bool isStart) {
    if (Input::touchCount() != 2) return;
    const platform::Touch a = Input::GetTouch(0);
    const platform::Touch b = Input::GetTouch(1);
    if (isStart) {
        lastPos0_ = a.position;
        lastPos1_ = b.position;
        finger0_ = a.fingerId;
        finger1_ = b.fingerId;
        const Vector2 middle = (a.position + b.position) * 0.5f;
        const platform::Ray ray = camera_.ScreenPointToRay({middle.x, middle.y, 0});
        float enter = 0;
        // If the ray misses the plane, the centre of the previous pinch stays.
        if (castPlane_.Raycast(ray, enter)) centerTouch_ = ray.GetPoint(enter);
        return;
    }
    // A replaced finger would make the spacing jump, so such frames are ignored until a new start.
    if (a.fingerId != finger0_ || b.fingerId != finger1_) return;
    // Spacing growing from 200 to 230 pixels at speed 0.1 zooms by 3.
    const float zoom = ((a.position - b.position).Magnitude() - (lastPos0_ - lastPos1_).Magnitude()) * speed_;
    lastPos0_ = a.position;
    lastPos1_ = b.position;
    if (zoom != 0) movement_.SetZoom(zoom);
}

}  // namespace hw::ui

#include "app/window/MouseFinger.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/Input.h"

namespace hw::app {

using platform::Input;
using platform::Vector2;

namespace {

// Half the distance between the pinch fingers at the start, and the zoom of one wheel step.
constexpr float kPinchHalfSpan = 160.0f;
constexpr float kZoomPerStep = 1.25f;

}  // namespace

Vector2 MouseFinger::Clamp(Vector2 screen) const {
    return {std::clamp(screen.x, 0.0f, mapping_.screen.x - 1),
            std::clamp(screen.y, 0.0f, mapping_.screen.y - 1)};
}

void MouseFinger::Press(Vector2 window) {
    cursor_ = Clamp(mapping_.ToScreen(window));
    if (down_ || pinching()) return;
    down_ = true;
    Input::BeginTouch(kMouseFinger, cursor_);
}

void MouseFinger::Move(Vector2 window) {
    cursor_ = Clamp(mapping_.ToScreen(window));
    if (down_) Input::MoveTouch(kMouseFinger, cursor_);
}

void MouseFinger::Release(Vector2 window) {
    Vector2 at = Clamp(mapping_.ToScreen(window));
    if (!down_) {
        cursor_ = at;
        return;
    }
    // A release away from the last move moves there first.
    if (!(at == cursor_)) Input::MoveTouch(kMouseFinger, at);
    cursor_ = at;
    Input::EndTouch(kMouseFinger);
    down_ = false;
}

void MouseFinger::Wheel(Vector2 window, int steps) {
    cursor_ = Clamp(mapping_.ToScreen(window));
    if (down_ || pinching() || steps == 0) return;
    pinchCentre_ = cursor_;
    pinchFrom_ = kPinchHalfSpan;
    pinchTo_ = std::clamp(kPinchHalfSpan * std::pow(kZoomPerStep, static_cast<float>(steps)), 30.0f, 500.0f);
    pinchFrame_ = 0;
    pinchLanding_ = true;
    PlacePinch(pinchFrom_, true);
}

void MouseFinger::Step() {
    // Input applies one change a finger a frame: the fingers land this frame and move from the next.
    if (!pinching() || std::exchange(pinchLanding_, false)) return;
    ++pinchFrame_;
    if (pinchFrame_ > kPinchFrames) {
        for (int finger : kPinchFingers) Input::EndTouch(finger);
        pinchFrame_ = -1;
        return;
    }
    float t = static_cast<float>(pinchFrame_) / kPinchFrames;
    PlacePinch(pinchFrom_ + (pinchTo_ - pinchFrom_) * t, false);
}

void MouseFinger::PlacePinch(float halfSpan, bool begin) {
    Vector2 left = Clamp({pinchCentre_.x - halfSpan, pinchCentre_.y});
    Vector2 right = Clamp({pinchCentre_.x + halfSpan, pinchCentre_.y});
    if (begin) {
        Input::BeginTouch(kPinchFingers[0], left);
        Input::BeginTouch(kPinchFingers[1], right);
    } else {
        Input::MoveTouch(kPinchFingers[0], left);
        Input::MoveTouch(kPinchFingers[1], right);
    }
}

}  // namespace hw::app

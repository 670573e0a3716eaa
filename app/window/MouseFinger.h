#pragma once

#include "app/window/WindowMapping.h"
#include "platform/engine/Math.h"

namespace hw::app {

// The mouse as a finger on the phone's screen: the left button's press, moves and release are touch 0
// (so a drag pans the camera as a swipe does), and a wheel step is a short pinch of two more fingers
// around the cursor, apart to zoom in and together to zoom out. Events go into the game's Input; Step
// moves a running pinch on once a frame.
class MouseFinger {
  public:
    static constexpr int kMouseFinger = 0;
    static constexpr int kPinchFingers[2] = {1, 2};
    static constexpr int kPinchFrames = 6;

    explicit MouseFinger(WindowMapping mapping) : mapping_(mapping) {}

    void Press(platform::Vector2 window);
    void Move(platform::Vector2 window);
    void Release(platform::Vector2 window);
    // steps > 0 zooms in. Ignored while the button is down or a pinch runs.
    void Wheel(platform::Vector2 window, int steps);
    // Once a frame, after the frame's events.
    void Step();

    bool down() const { return down_; }
    bool pinching() const { return pinchFrame_ >= 0; }
    // Where the cursor last was, in screen pixels.
    platform::Vector2 cursor() const { return cursor_; }

  private:
    platform::Vector2 Clamp(platform::Vector2 screen) const;
    void PlacePinch(float halfSpan, bool begin);

    WindowMapping mapping_;
    platform::Vector2 cursor_;
    bool down_ = false;
    int pinchFrame_ = -1;  // frames the running pinch has moved; -1 when none runs
    bool pinchLanding_ = false;
    platform::Vector2 pinchCentre_;
    float pinchFrom_ = 0, pinchTo_ = 0;
};

}  // namespace hw::app

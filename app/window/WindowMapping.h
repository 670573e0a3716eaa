#pragma once

#include "platform/engine/Math.h"

namespace hw::app {

// Window pixels (origin top-left) against the game's screen pixels (origin bottom-left): the window
// shows the whole screen at one scale, so every point in a script means the same in both front ends.
struct WindowMapping {
    platform::Vector2 screen{1080, 1920};
    float scale = 0.5f;

    int windowWidth() const { return static_cast<int>(screen.x * scale + 0.5f); }
    int windowHeight() const { return static_cast<int>(screen.y * scale + 0.5f); }
    platform::Vector2 ToScreen(platform::Vector2 window) const {
        return {window.x / scale, screen.y - window.y / scale};
    }
    platform::Vector2 ToWindow(platform::Vector2 point) const {
        return {point.x * scale, (screen.y - point.y) * scale};
    }
};

}  // namespace hw::app

#pragma once

#include <string>

#include "platform/engine/Math.h"

namespace hw::platform {
class DrawList;
}

namespace hw::app {

// F1's help for matching the picture to the terminal: every button a tap would reach carries its `ui`
// number, and a line at the bottom names what lies under the cursor (the UI node, else the world
// object a tap there would hit).
class DebugOverlay {
  public:
    bool on() const { return on_; }
    void Toggle() { on_ = !on_; }
    void SetCursor(platform::Vector2 screen) { cursor_ = screen; }

    void Add(platform::DrawList& out) const;
    // "ui: GameScreen/EventButton", "world: House_0/Floor/h0-room-bedroom" or "nothing".
    static std::string Describe(platform::Vector2 screen);

  private:
    bool on_ = false;
    platform::Vector2 cursor_;
};

}  // namespace hw::app

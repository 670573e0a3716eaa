#pragma once

#include <functional>

#include "platform/engine/Math.h"

namespace hw::ui {

// Whether the player's fingers are on the interface rather than on the world.
class UIClickChecker {
  public:
    // The hit test of one screen point against the interface canvas.
    using PointOverUi = std::function<bool(platform::Vector2 screenPosition)>;

    // True when any current touch is over an interface element; false without touches.
    static bool IsMouseOnUI();

    // The canvas's hit test unless replaced (tests give their own).
    static void SetPointOverUi(PointOverUi test) { pointOverUi_ = std::move(test); }
    static void ResetPointOverUi() { pointOverUi_ = nullptr; }

  private:
    static inline PointOverUi pointOverUi_;
};

}  // namespace hw::ui

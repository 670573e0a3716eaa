#pragma once

#include "platform/engine/Math.h"

namespace hw::platform {
class RectTransform;
}

namespace hw::minigames::coloring {

// The world the book's brush and fill work in. The book's canvas stands in front of the main camera, so
// a point of the screen is the world point the camera sees there (z 0), and a rect's world corners are
// those of its screen corners. Without a camera the world is the screen.
namespace BookSpace {

platform::Vector3 ScreenToWorld(platform::Vector2 screen);
// From the bottom-left to the top-right world corner of the rect.
platform::Rect WorldRectOf(const platform::RectTransform& rect);

}  // namespace BookSpace
}  // namespace hw::minigames::coloring

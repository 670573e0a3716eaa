#pragma once

#include "platform/engine/Math.h"

namespace hw::platform {

// Where a sprite lies in its texture: its outer rectangle, the inner one inside its borders (both in UV),
// the borders in pixels (left, bottom, right, top) and the texture's size.
struct SpriteGeometry {
    Rect outerUV{0, 0, 1, 1};
    Rect innerUV{0, 0, 1, 1};
    Vector4 border;
    float textureWidth = 0;
    float textureHeight = 0;
    float pixelsPerUnit = 100;
};

}  // namespace hw::platform

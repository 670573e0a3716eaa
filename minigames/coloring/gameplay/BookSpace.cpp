/*
 * Converts screen points and rects into world coordinates at z 0 through the main camera, or
 * passes screen coordinates through when there is none.
 */
#include "minigames/coloring/gameplay/BookSpace.h"

#include "platform/engine/Camera.h"
#include "platform/ui/RectTransform.h"

namespace hw::minigames::coloring {

using platform::Vector3;

Vector3 BookSpace::ScreenToWorld(platform::Vector2 screen) {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return {screen.x, screen.y, 0};
    Vector3 world = camera->Projection().ScreenToWorldPoint({screen.x, screen.y, 0});
    world.z = 0;
    return world;
}

platform::Rect BookSpace::WorldRectOf(const platform::RectTransform& rect) {
    platform::Rect screen = rect.ScreenRect();
    Vector3 lo = ScreenToWorld({screen.xMin(), screen.yMin()});
    Vector3 hi = ScreenToWorld({screen.xMax(), screen.yMax()});
    // The size comes from the converted corners: world x from -2 to 3 gives width 5.
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace hw::minigames::coloring

#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace hw::platform {

class Canvas;
class GameObject;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

// Hit tests against the canvases. A graphic is hit when it is a raycast target, live (enabled, on an
// active object), its canvas and the canvas's raycaster are enabled, no canvas group above lets rays
// through (blocksRaycasts false), and the point lies inside its rect and every RectMask2D above it.
namespace UiRaycaster {

// Every hit, top first: higher sorting order first, then later in draw order (later siblings and
// children lie over earlier ones and their parents).
void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out);
std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
// The object of the topmost hit graphic, or nullptr.
GameObject* RaycastTop(Vector2 screenPoint);
bool IsPointerOverUI(Vector2 screenPoint);

// The pieces of a hit test, shared with RaycastSnapshot.
// The canvas takes rays: it has no GraphicRaycaster, or a live one.
bool TakesRays(const Canvas& canvas);
// A live RectMask2D on obj hides its subtree (itself included) from rays outside its rect.
bool ClipsRays(const GameObject& obj);
// A graphic that catches rays: live and a raycast target.
bool CatchesRays(const Graphic* graphic);

}  // namespace UiRaycaster
}  // namespace hw::platform

#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"

namespace hw::platform {

class GameObject;
class RectTransform;

// The raycast targets of every canvas at one moment, top first, for many hit tests: a listing of the UI
// asks one for each pressable node, and a held finger one for each step it moves. One walk of the
// canvases collects them; a target's screen rectangle is worked out when a test first needs it, and
// again only once it, an object above it, the rects' layout or the screen has changed. Top answers as
// UiRaycaster::RaycastTop would as long as the UI's shape (CanvasRegistry::ShapeVersion) is what it was
// at Collect; TopOfCurrentUi collects again first when it is not.
class RaycastSnapshot {
  public:
    // Takes the targets of the live root canvases that take rays.
    void Collect();
    // The object of the topmost target at the point, or nullptr.
    GameObject* Top(Vector2 screenPoint) const;
    // Collects again when the UI's shape has changed since the last Collect (or there was none).
    void Refresh();
    // Whether Top answers for the UI as it stands.
    bool Current() const;
    // Top, collected again first when the UI's shape has changed since the last Collect.
    GameObject* TopOfCurrentUi(Vector2 screenPoint);

  private:
    struct Area {
        Area(const RectTransform* r, int m) : rect(r), mask(m) {}
        const RectTransform* rect;
        int mask;                                     // the nearest clipping area above, or -1
        mutable std::uint64_t stamp = 0, layout = 0;  // when screen was worked out; 0: not yet
        mutable Rect screen;
    };
    struct Target {
        GameObject* object = nullptr;
        Area area;
    };
    void Visit(GameObject& obj, bool blocksRaycasts, int mask);
    bool Inside(const Area& area, Vector2 point) const;

    std::vector<Target> targets_;
    std::vector<Area> masks_;
    bool collected_ = false;
    std::uint64_t shape_ = 0;
    mutable std::uint64_t layout_ = 0;  // the rects' layout and the screen, as one number
};

}  // namespace hw::platform

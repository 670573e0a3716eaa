#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace hw::platform {

class GameObject;
class RectTransform;

// The raycast targets of every canvas at one moment, top first, for many hit tests in a row: a listing of
// the UI asks one for each pressable node. One walk of the canvases collects them; each screen rectangle
// is worked out once, when a test first needs it. Top answers as UiRaycaster::RaycastTop would, as long as
// nothing in the UI changes between Collect and the last Top.
class RaycastSnapshot {
  public:
    // Takes the targets of the live root canvases that take rays.
    void Collect();
    // The object of the topmost target at the point, or nullptr.
    GameObject* Top(Vector2 screenPoint) const;

  private:
    struct Area {
        Area(const RectTransform* r, int m) : rect(r), mask(m) {}
        const RectTransform* rect;
        int mask;  // the nearest clipping area above, or -1
        mutable bool known = false;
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
};

}  // namespace hw::platform

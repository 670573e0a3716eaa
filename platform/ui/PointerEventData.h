#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"

namespace hw::platform {

class GameObject;

// One pointer (a finger, or the mouse as id -1) as the event system tracks it between its events.
class PointerEventData {
  public:
    static constexpr int kMousePointerId = -1;

    int pointerId = kMousePointerId;
    Vector2 position;       // screen pixels
    Vector2 delta;          // moved since the previous event of this pointer
    Vector2 pressPosition;  // where it went down
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;

    // The object under the pointer when it went down, and the ones that took the press and the drag.
    WeakRef<GameObject> pointerPressRaycast;
    WeakRef<GameObject> pointerPress;
    WeakRef<GameObject> pointerDrag;
    WeakRef<GameObject> pointerEnter;

    // A handler marks the event as handled (a drag that an enclosing scroll view must not take).
    void Use() { used_ = true; }
    bool used() const { return used_; }
    void Reset() { used_ = false; }

  private:
    bool used_ = false;
};

}  // namespace hw::platform

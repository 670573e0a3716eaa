#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastSnapshot.h"

namespace hw::platform {

// Turns the frame's touches (or, with no finger down, the primary mouse button) into pointer events
// on the UI: down on landing, begin-drag/drag once a press has travelled the drag threshold, and on
// lifting up, click (unless it became a drag, and only over the same target) and end-drag. It runs in
// the frame loop's Input phase right after Input has taken the frame's events. The last enabled one is
// current.
class EventSystem : public Component {
  public:
    EventSystem();
    ~EventSystem() override;

    static EventSystem* current();

    float pixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(float pixels) { dragThreshold_ = pixels; }

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // nullptr clears the selection.
    void SetSelectedGameObject(GameObject* obj);

    // Whether the pointer (a finger id, or the mouse) is over a raycast target of the UI.
    bool IsPointerOverGameObject(int pointerId = PointerEventData::kMousePointerId) const;

    // One frame of pointer processing (the Input-phase hook calls it).
    void Process();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Pointer {
        bool down = false;
        PointerEventData data;
    };
    Pointer* FindPointer(int id);
    Pointer* StartPointer(int id);
    void Began(int id, Vector2 position);
    void Moved(int id, Vector2 position);
    void Ended(int id, Vector2 position, bool canceled);
    void Unhook();

    float dragThreshold_ = 10.0f;
    WeakRef<GameObject> selected_;
    std::array<Pointer, Input::kMaxTouches + 1> pointers_;
    // What a moving pointer is over: the UI is walked again only when its shape changes, and a target's
    // rectangle is worked out again only when it moves, so a held finger costs little more than none.
    RaycastSnapshot moveHits_;
    FrameLoop* loop_ = nullptr;
    std::weak_ptr<int> loopToken_;
    FrameLoop::HookId hook_ = 0;
};

}  // namespace hw::platform

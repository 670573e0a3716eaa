/*
 * Turns the frame's touches, or the mouse when there are none, into pointer presses, moves and
 * releases. While enabled, a hook in the frame loop's input phase runs Process, which passes each
 * pointer to Began, Moved or Ended. These keep its state in a slot of pointers_ from press to
 * lift, find the object under it by raycast and leave the sending of events to PointerDispatch.
 */
#include "platform/ui/EventSystem.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/PointerDispatch.h"
#include "platform/ui/UiRaycaster.h"

namespace hw::platform {
namespace {

WeakRef<EventSystem>& Current() {
    static WeakRef<EventSystem> current;
    return current;
}

}  // namespace

EventSystem::EventSystem() = default;

EventSystem::~EventSystem() {
    Unhook();
}

EventSystem* EventSystem::current() {
    return Current().Get();
}

void EventSystem::SetSelectedGameObject(GameObject* obj) {
    selected_ = obj;
}

void EventSystem::OnEnable() {
    Current() = this;
    // Input hooks the loop on first use; touching it first puts our hook after its own.
    (void)Input::touchCount();
    Unhook();
    loop_ = FrameLoop::Current();
    if (!loop_) return;
    // The hook's lambda holds the only lasting reference to this token, so loopToken_ expires once
    // the hook is gone. Unhook checks that before it touches loop_, which may no longer exist by
    // then.
    auto token = std::make_shared<int>(0);
    loopToken_ = token;
    hook_ = loop_->AddHook(FramePhase::Input, [this, token] { Process(); });
}

void EventSystem::OnDisable() {
    Unhook();
    for (auto& p : pointers_) {
        if (p.down) PointerDispatch::Release(p.data, nullptr, true);
        p.down = false;
    }
    // Another event system enabled later may have taken this place already; it then stays current.
    if (Current().Get() == this) Current().Reset();
}

void EventSystem::Unhook() {
    if (loop_ && !loopToken_.expired()) loop_->RemoveHook(hook_);
    loop_ = nullptr;
    loopToken_.reset();
}

EventSystem::Pointer* EventSystem::FindPointer(int id) {
    for (auto& p : pointers_)
        if (p.down && p.data.pointerId == id) return &p;
    return nullptr;
}

EventSystem::Pointer* EventSystem::StartPointer(int id) {
    // With every slot in use the result is null and Began drops the press; later moves and the
    // lift of that id then find no slot and do nothing.
    for (auto& p : pointers_) {
        if (p.down) continue;
        p = Pointer{};
        p.down = true;
        p.data.pointerId = id;
        return &p;
    }
    return nullptr;
}

void EventSystem::Process() {
    if (!isActiveAndEnabled()) return;
    int touches = Input::touchCount();
    if (touches > 0) {
        for (int i = 0; i < touches; ++i) {
            Touch t = Input::GetTouch(i);
            switch (t.phase) {
                case TouchPhase::Began:
                    Began(t.fingerId, t.position);
                    break;
                case TouchPhase::Moved:
                    Moved(t.fingerId, t.position);
                    break;
                case TouchPhase::Stationary:
                    break;
                case TouchPhase::Ended:
                    Ended(t.fingerId, t.position, false);
                    break;
                case TouchPhase::Canceled:
                    Ended(t.fingerId, t.position, true);
                    break;
            }
        }
        // Any touch keeps the mouse from being read this frame.
        return;
    }
    constexpr int kMouse = PointerEventData::kMousePointerId;
    bool down = Input::GetMouseButtonDown(0), held = Input::GetMouseButton(0),
         up = Input::GetMouseButtonUp(0);
    if (!down && !held && !up) return;
    Vector3 m = Input::mousePosition();
    Vector2 at{m.x, m.y};
    if (down) Began(kMouse, at);
    // The press already took this frame's position, so a move starts with the next frame. A press
    // and lift within one frame still run as Began, then Ended.
    if (held && !down) Moved(kMouse, at);
    if (up) Ended(kMouse, at, false);
}

void EventSystem::Began(int id, Vector2 position) {
    Pointer* p = FindPointer(id);
    if (p) Ended(id, position, true);  // a press we never saw end
    p = StartPointer(id);
    if (!p) return;
    p->data.position = p->data.pressPosition = position;
    GameObject* hit = UiRaycaster::RaycastTop(position);
    PointerDispatch::UpdateHover(p->data, hit);
    PointerDispatch::Press(p->data, hit);
}

void EventSystem::Moved(int id, Vector2 position) {
    Pointer* p = FindPointer(id);
    if (!p || position == p->data.position) return;
    // Taken before position is overwritten: from (100, 200) to (110, 195) the delta is (10, -5).
    p->data.delta = position - p->data.position;
    p->data.position = position;
    PointerDispatch::Move(p->data, moveHits_.TopOfCurrentUi(position), dragThreshold_);
}

void EventSystem::Ended(int id, Vector2 position, bool canceled) {
    Pointer* p = FindPointer(id);
    if (!p) return;
    p->data.delta = position - p->data.position;
    p->data.position = position;
    PointerDispatch::Release(p->data, UiRaycaster::RaycastTop(position), canceled);
    // Hover is cleared only after the release has gone out, and the slot is freed last because
    // both calls still use its data.
    PointerDispatch::UpdateHover(p->data, nullptr);
    p->down = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    Vector2 at;
    if (pointerId == PointerEventData::kMousePointerId) {
        Vector3 m = Input::mousePosition();
        at = {m.x, m.y};
    } else {
        bool found = false;
        for (int i = 0; i < Input::touchCount() && !found; ++i) {
            Touch t = Input::GetTouch(i);
            if (t.fingerId == pointerId) {
                at = t.position;
                found = true;
            }
        }
        // A finger that is not among the current touches is over nothing.
        if (!found) return false;
    }
    return UiRaycaster::IsPointerOverUI(at);
}

}  // namespace hw::platform

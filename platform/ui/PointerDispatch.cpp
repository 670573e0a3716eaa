/*
 * Turns pointer positions and hit objects into handler calls, and tells whether a tap on a given
 * object would reach it. Press records its targets in the PointerEventData, Move and Release act
 * on those records, and Release clears them, so one data object must follow a pointer from press
 * to release. Check holds the tap rules and takes the hit test as a parameter, which lets CheckTap
 * use a live walk or a snapshot. Tap runs Check first and then plays the whole sequence at the
 * point it gave.
 */
#include "platform/ui/PointerDispatch.h"

#include "platform/engine/ComponentType.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RaycastSnapshot.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiPath.h"
#include "platform/ui/UiRaycaster.h"

namespace hw::platform::PointerDispatch {
namespace {

template <class H, class M>
void Send(GameObject* obj, PointerEventData& data, M method) {
    data.Reset();
    Execute<H>(obj, [&](H& h) { (h.*method)(data); });
}

// The object whose handlers a tap reaches for node's kind of handler.
GameObject* TapTarget(GameObject* hit, bool byClick) {
    return byClick ? FindHandler<IPointerClickHandler>(hit) : FindHandler<IPointerDownHandler>(hit);
}

// The walk goes on to the root and keeps the last match, so the outermost inactive object wins. If
// a panel and a row inside it are both off, a button in the row gets the panel, which has to be
// shown first.
const GameObject* FirstInactive(const GameObject& node) {
    const GameObject* found = nullptr;
    for (const Transform* t = &node.transform(); t; t = t->parent())
        if (!t->gameObject().activeSelf()) found = &t->gameObject();
    return found;
}

// The nearest object at or above node whose canvas group turns off what the given flag says.
const GameObject* GroupSwitchingOff(const GameObject& node, bool CanvasGroup::State::*flag) {
    // Looks for the place where the combined flag changes: off here, but on at the parent or with
    // no parent above. With the root on and both panel and button off, the button is passed over
    // because its parent is off too, and the panel is returned.
    for (const Transform* t = &node.transform(); t; t = t->parent()) {
        const GameObject& obj = t->gameObject();
        if (!(CanvasGroup::Combined(obj).*flag)) {
            if (!t->parent() || CanvasGroup::Combined(t->parent()->gameObject()).*flag) return &obj;
        }
    }
    return nullptr;
}

TapResult Refuse(std::string reason) {
    return {false, std::move(reason)};
}

}  // namespace

void Press(PointerEventData& data, GameObject* hit) {
    data.pointerPressRaycast = hit;
    data.eligibleForClick = true;
    data.dragging = false;
    data.clickCount = 0;
    // An object that takes only clicks is still recorded as pressed, so Release has a target for
    // the up event. The raw hit is kept apart in pointerPressRaycast because the click handler may
    // sit on a different object than the down handler.
    GameObject* press = FindHandler<IPointerDownHandler>(hit);
    if (!press) press = FindHandler<IPointerClickHandler>(hit);
    data.pointerPress = press;
    data.pointerDrag = FindHandler<IDragHandler>(hit);
    // Sent last, so the handler sees the press fully recorded.
    Send<IPointerDownHandler>(press, data, &IPointerDownHandler::OnPointerDown);
}

void Move(PointerEventData& data, GameObject* hit, float dragThreshold) {
    UpdateHover(data, hit);
    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    if (!data.dragging) {
        // Measured from where the press began, not from the last move. With a threshold of 10 and
        // a press at (100, 100), (106, 100) is no drag yet, while (106, 108) is exactly 10 away
        // and starts one.
        if (Vector2::Distance(data.position, data.pressPosition) < dragThreshold) return;
        data.dragging = true;
        // A press that became a drag cannot click any more, even if the pointer returns to where
        // it started.
        data.eligibleForClick = false;
        Send<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag);
        // The begin handler may have destroyed the object or cleared the drag, so the target is
        // read again before it gets its first drag event.
        drag = data.pointerDrag.Get();
        if (!drag) return;
    }
    Send<IDragHandler>(drag, data, &IDragHandler::OnDrag);
}

// Up comes first, then the click, then the end of the drag. A canceled release still sends up and
// end of drag, so handlers can undo their pressed state, but no click.
void Release(PointerEventData& data, GameObject* hit, bool canceled) {
    Send<IPointerUpHandler>(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
    // Press and release are compared by click handler and not by hit object, so landing on one
    // part of a button and lifting on another still clicks. Both are looked up after the up event
    // and so see what its handler changed.
    GameObject* clickTarget = FindHandler<IPointerClickHandler>(data.pointerPressRaycast.Get());
    if (!canceled && data.eligibleForClick && clickTarget &&
        clickTarget == FindHandler<IPointerClickHandler>(hit)) {
        data.clickCount = 1;
        Send<IPointerClickHandler>(clickTarget, data, &IPointerClickHandler::OnPointerClick);
    }
    if (data.dragging) Send<IEndDragHandler>(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
    // With the records cleared, later moves send hover events but no drags until the next press.
    // pointerEnter is kept, since hover outlasts a press.
    data.dragging = false;
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.pointerDrag.Reset();
    data.pointerPressRaycast.Reset();
}

void UpdateHover(PointerEventData& data, GameObject* hit) {
    GameObject* old = data.pointerEnter.Get();
    if (old == hit) return;
    GameObject* oldExit = FindHandler<IPointerExitHandler>(old);
    GameObject* newEnter = FindHandler<IPointerEnterHandler>(hit);
    // Stored before the events go out, so their handlers already see the new object under the
    // pointer.
    data.pointerEnter = hit;
    // Moving between two objects that share one handler sends it neither an exit nor an enter.
    // Otherwise the exit goes out before the enter.
    if (oldExit && oldExit != FindHandler<IPointerExitHandler>(hit))
        Send<IPointerExitHandler>(oldExit, data, &IPointerExitHandler::OnPointerExit);
    if (newEnter && newEnter != FindHandler<IPointerEnterHandler>(old))
        Send<IPointerEnterHandler>(newEnter, data, &IPointerEnterHandler::OnPointerEnter);
}

namespace {

// topAt answers the hit test at a screen point.
template <class TopAt>
TapResult Check(GameObject& node, Vector2* point, TopAt topAt) {
    // The first rule that fails gives the reason, from the object's own state through its groups
    // and canvas to what lies on top of it.
    if (node.IsDestroyed()) return Refuse("destroyed");
    if (!node.activeInHierarchy()) {
        const GameObject* off = FirstInactive(node);
        return Refuse(off && off != &node ? "inactive ('" + UiPath::Of(*off) + "' is hidden)" : "inactive");
    }
    bool byClick = Handles<IPointerClickHandler>(node);
    if (!byClick && !Handles<IPointerDownHandler>(node)) return Refuse("not clickable");
    for (int i = 0; i < node.componentCount(); ++i) {
        auto* s = ComponentType::Cast<Selectable>(node.GetComponentAt(i));
        if (!s || !IsLive(*s) || s->IsInteractable()) continue;
        // The object's own switch is on past this line, so the refusal is put down to a canvas
        // group.
        if (!s->interactable()) return Refuse("not interactable");
        const GameObject* group = GroupSwitchingOff(node, &CanvasGroup::State::interactable);
        return Refuse("not interactable (canvas group on '" + (group ? UiPath::Of(*group) : "?") + "')");
    }
    const Canvas* canvas = Canvas::RootCanvasOf(node);
    if (!canvas) return Refuse("not on a canvas");
    if (canvas->isCulled()) return Refuse("off screen (its canvas follows a world object out of view)");
    if (const GameObject* group = GroupSwitchingOff(node, &CanvasGroup::State::blocksRaycasts))
        return Refuse("does not take taps (canvas group on '" + UiPath::Of(*group) + "' lets them through)");
    auto* rt = ComponentType::Cast<RectTransform>(&node.transform());
    if (!rt) return Refuse("has no rect on the canvas");
    Vector2 at = rt->ScreenCenter();
    // The upper bounds are exclusive: on a screen 1920 wide, x may be 0 but not 1920. Only the
    // centre counts, so an object partly off screen can pass.
    if (at.x < 0 || at.y < 0 || at.x >= static_cast<float>(Screen::width()) ||
        at.y >= static_cast<float>(Screen::height()))
        return Refuse("off screen");
    GameObject* top = topAt(at);
    // Compares the handler that the top object leads to, so a label drawn over its own button does
    // not count as covering it.
    if (TapTarget(top, byClick) == &node) {
        if (point) *point = at;
        return {true, {}};
    }
    if (!top) return Refuse("nothing at its centre takes taps (no raycast target, or masked)");
    return Refuse("covered by " + UiPath::Of(*top));
}

}  // namespace

TapResult CheckTap(GameObject& node, Vector2* point) {
    return Check(node, point, [](Vector2 at) { return UiRaycaster::RaycastTop(at); });
}

TapResult CheckTap(GameObject& node, const RaycastSnapshot& hits, Vector2* point) {
    return Check(node, point, [&hits](Vector2 at) { return hits.Top(at); });
}

namespace {

RaycastSnapshot& KeptHits() {
    static RaycastSnapshot hits;
    return hits;
}

// The hit test of one point: from the kept snapshot while it holds, else by a walk (collecting all the
// targets again would cost more than one test).
GameObject* TopAt(Vector2 at) {
    const RaycastSnapshot& hits = KeptHits();
    return hits.Current() ? hits.Top(at) : UiRaycaster::RaycastTop(at);
}

}  // namespace

// Returns the one kept snapshot, so a later call also changes what an earlier reference shows. Tap
// reads the same snapshot but does not refresh it.
const RaycastSnapshot& CurrentHits() {
    KeptHits().Refresh();
    return KeptHits();
}

TapResult Tap(GameObject& node) {
    Vector2 at;
    TapResult result = Check(node, &at, TopAt);
    if (!result) return result;
    // The same steps as a finger landing and lifting at that point.
    PointerEventData data;
    data.pointerId = 0;
    data.position = data.pressPosition = at;
    GameObject* hit = TopAt(at);
    UpdateHover(data, hit);
    Press(data, hit);
    // Tested again because the down handler may have moved, hidden or covered something. If it
    // opened a panel over the point, the release lands there and the click may not follow; the
    // result still reports the check made before the press.
    hit = TopAt(at);
    Release(data, hit);
    // A lifted finger hovers over nothing, so the tap ends with the exit event.
    UpdateHover(data, nullptr);
    return result;
}

}  // namespace hw::platform::PointerDispatch

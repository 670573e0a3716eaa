#pragma once

#include <exception>

#include "platform/engine/ComponentType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/TapResult.h"

namespace hw::platform {

class RaycastSnapshot;

// The path of one pointer through the handlers, shared by the event system (real touches) and by
// Button::Click (a tap made by code), so both run exactly the same steps.
namespace PointerDispatch {

inline bool IsLive(const Component& c) {
    return c.isActiveAndEnabled() && !c.IsDestroyed();
}

// Whether obj has a live component implementing H.
template <class H>
bool Handles(const GameObject& obj) {
    for (int i = 0; i < obj.componentCount(); ++i) {
        Component* c = obj.GetComponentAt(i);
        if (ComponentType::Cast<H>(c) && IsLive(*c)) return true;
    }
    return false;
}

// The nearest object from obj up through its parents that handles H, or nullptr.
template <class H>
GameObject* FindHandler(GameObject* obj) {
    for (Transform* t = obj ? &obj->transform() : nullptr; t; t = t->parent()) {
        if (Handles<H>(t->gameObject())) return &t->gameObject();
    }
    return nullptr;
}

// Calls fn(handler) on every live H of obj; a throwing handler is logged and the rest still run.
template <class H, class F>
bool Execute(GameObject* obj, F&& fn) {
    if (!obj) return false;
    auto life = obj->LifeToken();
    bool any = false;
    for (int i = 0; i < obj->componentCount() && life->alive; ++i) {
        Component* c = obj->GetComponentAt(i);
        auto* h = ComponentType::Cast<H>(c);
        if (!h || !IsLive(*c)) continue;
        any = true;
        try {
            fn(*h);
        } catch (const std::exception& e) {
            Log::Error(e.what());
        }
    }
    return any;
}

// The pointer went down over hit (the top graphic's object, or nullptr).
void Press(PointerEventData& data, GameObject* hit);
// The pointer moved over hit; a press that travels dragThreshold pixels becomes a drag (and no click).
void Move(PointerEventData& data, GameObject* hit, float dragThreshold);
// The pointer lifted over hit: up, then a click when the press did not become a drag and the pointer is
// over the same click target, then the end of a drag. canceled skips the click.
void Release(PointerEventData& data, GameObject* hit, bool canceled = false);
// Sends exit to what the pointer was over and enter to hit.
void UpdateHover(PointerEventData& data, GameObject* hit);

// Would a tap at the centre of node reach node's own pointer handlers? (active, interactable,
// raycasts not blocked, not covered). On success point is the screen point to tap.
TapResult CheckTap(GameObject& node, Vector2* point = nullptr);
// The same with the hit test answered by a snapshot of the UI taken at this moment (for many nodes).
TapResult CheckTap(GameObject& node, const RaycastSnapshot& hits, Vector2* point = nullptr);
// Taps node through the same steps as a touch at its centre, when a tap would reach it.
TapResult Tap(GameObject& node);
// The hit targets of the UI as it stands, kept between taps and listings: collected again only when the
// UI's shape has changed since.
const RaycastSnapshot& CurrentHits();

}  // namespace PointerDispatch
}  // namespace hw::platform

/*
 * Walks the canvases from the last drawn to the first and gathers the graphics under a screen
 * point, topmost first. Both public queries go through Run, which sets up one Walk and hands it
 * down the recursion in Visit; RaycastTop has it stop at the first hit. The three predicates at
 * the end decide which canvases, masks and graphics count.
 */
#include "platform/ui/UiRaycaster.h"

#include <algorithm>

#include "platform/engine/ComponentType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace hw::platform::UiRaycaster {
namespace {

struct Walk {
    Vector2 point;
    Canvas* canvas = nullptr;
    std::vector<RaycastResult>* out = nullptr;
    bool firstOnly = false;
};

bool Live(const Component* c) {
    return c && c->isActiveAndEnabled() && !c->IsDestroyed();
}

// Visits the subtree top first (children before their parent, last child first). Returns true when
// a first-only walk found its hit.
bool Visit(Walk& w, GameObject& obj, CanvasGroup::State group) {
    if (!obj.activeInHierarchy() || obj.IsDestroyed()) return false;
    // The state is passed by value, so what this object's group changes reaches its children but
    // not its siblings.
    group = CanvasGroup::Apply(obj, group);
    auto* rt = ComponentType::Cast<RectTransform>(&obj.transform());
    // A mask that does not contain the point hides its whole subtree from this ray.
    if (rt && ClipsRays(obj) && !rt->ContainsScreenPoint(w.point)) return false;
    Transform& t = obj.transform();
    for (int i = t.childCount() - 1; i >= 0; --i) {
        if (Visit(w, t.GetChild(i)->gameObject(), group)) return true;
    }
    // Tested only after the children: each works out its own state, and an object without a
    // RectTransform can still have children that are hit.
    if (!group.blocksRaycasts || !rt) return false;
    bool inside = false, tested = false;
    for (int i = 0; i < obj.componentCount(); ++i) {
        auto* g = ComponentType::Cast<Graphic>(obj.GetComponentAt(i));
        if (!CatchesRays(g)) continue;
        // Graphics on one object share its rect, so the point is tested once, and not at all when
        // none catches rays.
        if (!tested) {
            inside = rt->ContainsScreenPoint(w.point);
            tested = true;
        }
        if (!inside) return false;
        w.out->push_back({&obj, g, w.canvas});
        if (w.firstOnly) return true;
    }
    return false;
}

void Run(Vector2 point, std::vector<RaycastResult>& out, bool firstOnly) {
    out.clear();
    // Reused between calls: the walk itself runs no game code, so nothing re-enters it.
    static std::vector<Canvas*> canvases;
    Canvas::RootCanvasesInDrawOrder(canvases);
    Walk w{point, nullptr, &out, firstOnly};
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (!TakesRays(**it)) continue;
        w.canvas = *it;
        // Visit returns true only in a first-only walk, so a full one goes on through the lower
        // canvases.
        if (Visit(w, (*it)->gameObject(), CanvasGroup::State{})) break;
    }
    // Keeps no canvas pointers between calls, while the vector's capacity stays for the next one.
    canvases.clear();
}

}  // namespace

void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out) {
    Run(screenPoint, out, false);
}

std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> out;
    RaycastAll(screenPoint, out);
    return out;
}

GameObject* RaycastTop(Vector2 screenPoint) {
    static std::vector<RaycastResult> scratch;
    Run(screenPoint, scratch, true);
    GameObject* top = scratch.empty() ? nullptr : scratch.front().gameObject;
    scratch.clear();
    return top;
}

bool IsPointerOverUI(Vector2 screenPoint) {
    return RaycastTop(screenPoint) != nullptr;
}

bool TakesRays(const Canvas& canvas) {
    const GameObject& obj = canvas.gameObject();
    for (int i = 0; i < obj.componentCount(); ++i) {
        // The first GraphicRaycaster found decides; a disabled one turns the whole canvas off for
        // rays.
        if (auto* r = ComponentType::Cast<GraphicRaycaster>(obj.GetComponentAt(i))) return Live(r);
    }
    return true;
}

bool ClipsRays(const GameObject& obj) {
    for (int i = 0; i < obj.componentCount(); ++i) {
        if (Live(ComponentType::Cast<RectMask2D>(obj.GetComponentAt(i)))) return true;
    }
    return false;
}

bool CatchesRays(const Graphic* graphic) {
    return Live(graphic) && graphic->raycastTarget();
}

}  // namespace hw::platform::UiRaycaster

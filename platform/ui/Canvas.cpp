#include "platform/ui/Canvas.h"

#include "platform/engine/Camera.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/RectTransform.h"

namespace hw::platform {

// A canvas coming or going changes which rects span the screen.
Canvas::Canvas() {
    CanvasRegistry::Add(*this);
    RectTransform::LayoutChanged();
}

Canvas::~Canvas() {
    CanvasRegistry::Remove(*this);
    RectTransform::LayoutChanged();
}

void Canvas::SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    CanvasRegistry::ShapeChanged();  // the draw order, and with it the popup on top
}

void Canvas::SetScaleFactor(float factor) {
    if (factor == scaleFactor_) return;
    scaleFactor_ = factor;
    RectTransform::LayoutChanged();
    if (RectTransform* rt = rectTransform()) rt->NotifyDimensionsChanged();
}

void Canvas::SetRenderMode(RenderMode mode) {
    if (mode == renderMode_) return;
    renderMode_ = mode;
    RectTransform::LayoutChanged();
    if (RectTransform* rt = rectTransform()) rt->NotifyDimensionsChanged();
}

bool Canvas::ProjectedAnchor(Vector2& out) const {
    // Far enough off any screen that nothing placed around it reaches the visible area.
    constexpr float kNowhere = -1.0e6f;
    out = {kNowhere, kNowhere};
    const Camera* camera = Camera::main();
    if (!camera) return false;
    const Transform* anchor = transform().parent();
    Vector3 p = camera->WorldToScreenPoint(anchor ? anchor->position() : Vector3{});
    if (p.z <= 0) return false;
    out = {p.x, p.y};
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(Screen::width()) &&
           p.y <= static_cast<float>(Screen::height());
}

bool Canvas::isCulled() const {
    if (renderMode_ != RenderMode::WorldSpace || !isRootCanvas()) return false;
    Vector2 unused;
    return !ProjectedAnchor(unused);
}

bool Canvas::isRootCanvas() const {
    for (Transform* p = transform().parent(); p; p = p->parent()) {
        if (p->gameObject().GetComponent<Canvas>()) return false;
    }
    return true;
}

RectTransform* Canvas::rectTransform() const {
    return ComponentType::Cast<RectTransform>(&transform());
}

void Canvas::RootCanvasesInDrawOrder(std::vector<Canvas*>& out) {
    CanvasRegistry::RootCanvasesInDrawOrder(out);
}

Canvas* Canvas::RootCanvasOf(const GameObject& obj) {
    Canvas* found = nullptr;
    for (Transform* t = &obj.transform(); t; t = t->parent()) {
        if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
    }
    return found;
}

void Canvas::Update() {
    // The screen may change size (a window resize, a rotation): the whole tree gets its size notices.
    if (seenWidth_ == Screen::width() && seenHeight_ == Screen::height()) return;
    seenWidth_ = Screen::width();
    seenHeight_ = Screen::height();
    if (RectTransform* rt = rectTransform(); rt && isRootCanvas()) {
        // Placed on the screen at once, not at the first read of a node's place under it: an object
        // under it that is no UI node (a popup template's root) stands at its pivot from the start.
        (void)rt->anchoredPosition();
        rt->NotifyDimensionsChanged();
    }
}

}  // namespace hw::platform

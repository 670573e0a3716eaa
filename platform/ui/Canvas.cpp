#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

namespace hw::platform {

void Canvas::SetScaleFactor(float factor) {
    if (factor == scaleFactor_) return;
    scaleFactor_ = factor;
    if (RectTransform* rt = rectTransform()) rt->NotifyDimensionsChanged();
}

bool Canvas::isRootCanvas() const {
    for (Transform* p = transform().parent(); p; p = p->parent()) {
        if (p->gameObject().GetComponent<Canvas>()) return false;
    }
    return true;
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

void Canvas::RootCanvasesInDrawOrder(std::vector<Canvas*>& out) {
    out.clear();
    GameObject::VisitAllObjects(false, &out, [](void* context, Component* c) {
        auto* canvas = dynamic_cast<Canvas*>(c);
        if (canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas())
            static_cast<std::vector<Canvas*>*>(context)->push_back(canvas);
        return false;
    });
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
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
    if (RectTransform* rt = rectTransform(); rt && isRootCanvas()) rt->NotifyDimensionsChanged();
}

}  // namespace hw::platform

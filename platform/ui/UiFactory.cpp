/*
 * Builds UI objects in code; CreateCanvas starts from CreateNode, so a canvas object has a
 * RectTransform too.
 */
#include "platform/ui/UiFactory.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace hw::platform::UiFactory {

RectTransform& CreateNode(std::string name, Transform* parent) {
    GameObject& obj = GameObject::Create<RectTransform>(std::move(name), parent);
    // The cast relies on Create<RectTransform> having given the object that type of transform.
    return static_cast<RectTransform&>(obj.transform());
}

Canvas& CreateCanvas(std::string name, int sortingOrder) {
    RectTransform& rt = CreateNode(std::move(name));
    Canvas& canvas = rt.gameObject().AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    rt.gameObject().AddComponent<GraphicRaycaster>();
    return canvas;
}

void Stretch(RectTransform& rect) {
    // With the anchors on the parent's corners, a zero size delta means exactly the parent's size.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
}

}  // namespace hw::platform::UiFactory

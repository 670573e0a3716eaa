/*
 * Builds interface elements in code and hands each one back with its components already wired
 * together. The node builders create a rectangle under a parent, the component builders attach a
 * picture, a button or a text to a node that exists, and the larger helpers combine the two. The
 * fade and popup helpers work on a finished view instead and set its showable. No state is kept
 * between calls.
 */
#include "ui/views/UiBuilders.h"

#include <utility>

#include "core/localization/LocalizeStaticText.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/views/BaseView.h"
#include "ui/views/CanvasGroupShowable.h"
#include "ui/views/NotificationCounter.h"
#include "ui/views/PopupShowable.h"

namespace hw::ui::UiBuilders {

using platform::RectTransform;

RectTransform& Node(std::string name, platform::Transform& parent, platform::Vector2 position,
                    platform::Vector2 size) {
    RectTransform& rect = platform::UiFactory::CreateNode(std::move(name), &parent);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

RectTransform& AnchoredNode(std::string name, platform::Transform& parent, platform::Vector2 anchor,
                            platform::Vector2 position, platform::Vector2 size) {
    RectTransform& rect = platform::UiFactory::CreateNode(std::move(name), &parent);
    // Both anchors and the pivot share one point, so the size delta is the node's full size and
    // the position is the offset between the two points: anchor {1, 1} with position {0, 0} lays
    // the node's top-right corner on its parent's.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

platform::Image& AddImage(RectTransform& node, const std::string& sprite, bool takesTaps) {
    platform::Image& image = node.gameObject().AddComponent<platform::Image>();
    image.SetSprite(sprite);
    image.SetRaycastTarget(takesTaps);
    return image;
}

platform::Button& AddButton(RectTransform& node, const std::string& sprite) {
    // The picture has to exist first, because the button takes it as its target graphic; it is
    // added with taps on.
    platform::Image& image = AddImage(node, sprite, true);
    platform::Button& button = node.gameObject().AddComponent<platform::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

platform::Text& AddText(RectTransform& node, float fontSize, platform::Color color) {
    platform::Text& text = node.gameObject().AddComponent<platform::Text>();
    text.SetFontSize(fontSize);
    text.SetColor(color);
    return text;
}

platform::Text& AddStaticLabel(RectTransform& node, float fontSize, const std::string& entry,
                               const std::string& table) {
    platform::Text& text = AddText(node, fontSize);
    auto& localize = node.gameObject().AddComponent<core::LocalizeStaticText>();
    // The reference takes the table first and the entry second, the reverse of this function's
    // parameters. Both are strings, so a swap would still compile.
    localize.localizedString = platform::LocalizedString(table, entry);
    localize.tmpText = &text;
    return text;
}

platform::GameObject& AddLook(RectTransform& parent, const std::string& name, const std::string& sprite,
                              platform::Vector2 size) {
    RectTransform& node = Node(name, parent, {0, 0}, size);
    AddImage(node, sprite, false);
    return node.gameObject();
}

NotificationCounter& AddBadge(RectTransform& button, float size, float fontSize, platform::Vector2 outset) {
    // With no outset the badge lies inside the button's corner; an outset of {10, 10} moves it 10
    // right and 10 up. Its picture takes no taps, so it does not cover the button's own.
    RectTransform& badge = AnchoredNode("Badge", button, {1, 1}, outset, {size, size});
    AddImage(badge, "hud/badge", false);
    auto& counter = badge.gameObject().AddComponent<NotificationCounter>();
    counter.counterLabel = &AddText(Node("Count", badge, {0, 0}, {size, size}), fontSize);
    return counter;
}

void AddFade(BaseView& view) {
    platform::GameObject& obj = view.gameObject();
    auto& group = obj.AddComponent<platform::CanvasGroup>();
    auto& showable = obj.AddComponent<CanvasGroupShowable>();
    showable.canvasGroup = &group;
    view.showable = &showable;
}

PopupShowable& AddPopupShowable(BaseView& popup, RectTransform& body) {
    platform::GameObject& obj = popup.gameObject();
    auto& group = obj.AddComponent<platform::CanvasGroup>();
    auto& showable = obj.AddComponent<PopupShowable>();
    showable.canvasGroup = &group;
    // The canvas group sits on the whole popup, while viewRoot is the body alone: whatever lies
    // outside the body takes no part in its scaling.
    showable.viewRoot = &body;
    popup.showable = &showable;
    return showable;
}

}  // namespace hw::ui::UiBuilders

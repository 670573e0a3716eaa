/*
 * Assembles small, repeated pieces of views from UiBuilders nodes and components, leaving
 * position, parent and body to the caller.
 */
#include "game/ViewBuilders.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/views/BaseView.h"
#include "ui/views/CanvasGroupShowable.h"
#include "ui/views/PopupShowable.h"
#include "ui/views/UiBuilders.h"

namespace hw::game::ViewBuilders {

platform::GameObject& AddLook(platform::RectTransform& parent, const std::string& name,
                              const std::string& sprite, platform::Vector2 size) {
    platform::RectTransform& node = ui::UiBuilders::Node(name, parent, {0, 0}, size);
    ui::UiBuilders::AddImage(node, sprite, false);
    return node.gameObject();
}

void AddFade(ui::BaseView& view) {
    ui::UiBuilders::AddFade(view);
}

// Call once per popup, since each call adds new components. The canvas group sits on the popup's
// own object and so covers the whole popup, while viewRoot is just the body; the blocker therefore
// does not scale with it.
ui::PopupShowable& AddPopupShowable(ui::BaseView& popup, platform::RectTransform& body) {
    platform::GameObject& obj = popup.gameObject();
    auto& group = obj.AddComponent<platform::CanvasGroup>();
    auto& showable = obj.AddComponent<ui::PopupShowable>();
    showable.canvasGroup = &group;
    showable.viewRoot = &body;
    popup.showable = &showable;
    return showable;
}

}  // namespace hw::game::ViewBuilders

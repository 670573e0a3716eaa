#pragma once

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "ui/views/PopupShowable.h"
#include "ui/views/UiBuilders.h"

namespace hw::farm {

// What every farm popup is made of: the dimmed screen, a body in its centre with its title (an entry of
// the farm's table, or none) and the close button on its corner, and the popup's animator on the root.
namespace FarmPopupFrame {

using platform::Button;
using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddImage;
using ui::UiBuilders::AddStaticLabel;
using ui::UiBuilders::Node;

constexpr const char* kTable = "FarmTable";

struct Frame {
    RectTransform* body = nullptr;
    Button* close = nullptr;
};

template <class T>
T& AddFrame(GameObject& root, Vector2 bodySize, const char* titleEntry, Frame& frame) {
    RectTransform& dimmer = platform::UiFactory::CreateNode("Dimmer", &root.transform());
    platform::UiFactory::Stretch(dimmer);
    AddImage(dimmer, "", true).SetColor({0, 0, 0, 0.6f});
    RectTransform& body = Node("Body", root.transform(), {0, 0}, bodySize);
    AddImage(body, "popups/body", true);
    if (titleEntry)
        AddStaticLabel(Node("Title", body, {0, bodySize.y / 2 - 80}, {bodySize.x - 200, 90}), 56, titleEntry,
                       kTable);
    frame.body = &body;
    frame.close = &AddButton(Node("Close", body, {bodySize.x / 2 - 60, bodySize.y / 2 - 60}, {100, 100}),
                             "popups/close");
    auto& popup = root.AddComponent<T>();
    auto& group = root.AddComponent<platform::CanvasGroup>();
    auto& showable = root.AddComponent<ui::PopupShowable>();
    showable.canvasGroup = &group;
    showable.viewRoot = &body;
    showable.closeButtonIcon = frame.close->gameObject().GetComponent<platform::Image>();
    popup.showable = &showable;
    return popup;
}

inline RectTransform& StretchedRoot(GameObject& root) {
    RectTransform* rect = root.GetComponent<RectTransform>();
    if (!rect) rect = &root.AddComponent<RectTransform>();
    platform::UiFactory::Stretch(*rect);
    return *rect;
}

}  // namespace FarmPopupFrame

}  // namespace hw::farm

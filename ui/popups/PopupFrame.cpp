/*
 * Builds the shared frame of a scene popup in two steps, with the popup's own component attached
 * between them by BuildPopupFrame. The first step makes the nodes and records body, title and
 * close in the PopupFrame; the second reads body and close from it, so the order is fixed.
 */
#include "ui/popups/PopupFrame.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "ui/popups/FullScreenPopupBehavior.h"
#include "ui/views/PopupShowable.h"
#include "ui/views/UiBuilders.h"

namespace hw::ui {

using platform::RectTransform;
namespace UiFactory = platform::UiFactory;

platform::GameObject& BuildPopupFrameNodes(PopupManager& manager, const char* name, const char* titleEntry,
                                           platform::Vector2 bodySize, PopupFrame& frame) {
    RectTransform& root = UiFactory::CreateNode(name, &manager.transform());
    platform::GameObject& obj = root.gameObject();
    obj.SetActive(false);
    UiFactory::Stretch(root);

    // Blocker, Body and Close are created in this order because later siblings are drawn over
    // earlier ones.
    RectTransform& blocker = UiFactory::CreateNode("Blocker", &root);
    UiFactory::Stretch(blocker);
    platform::Image& dim = blocker.gameObject().AddComponent<platform::Image>();
    dim.SetColor({0, 0, 0, 0.6f});  // a raycast target: taps under the popup stop here

    RectTransform& body = UiBuilders::Node("Body", root, {0, 0}, bodySize);
    body.gameObject().AddComponent<platform::Image>().SetSprite("popups/body");
    // The offsets follow the body size: for a body of 900 by 1200 the title sits at y 510 and is
    // 740 wide, and the close button sits at (400, 550).
    RectTransform& title = UiBuilders::Node("Title", body, {0, bodySize.y / 2 - 90}, {bodySize.x - 160, 90});
    if (titleEntry) UiBuilders::AddStaticLabel(title, 60, titleEntry);

    RectTransform& close =
        UiBuilders::Node("Close", root, {bodySize.x / 2 - 50, bodySize.y / 2 - 50}, {110, 110});
    frame.body = &body;
    frame.title = &title;
    frame.close = &UiBuilders::AddButton(close, "popups/close");
    return obj;
}

void AddPopupFrameBehaviour(PopupManager& manager, BasePopup& popup, const PopupFrame& frame,
                            bool showCurrencyViews) {
    UiBuilders::AddPopupShowable(popup, *frame.body).closeButtonIcon =
        frame.close->gameObject().GetComponent<platform::Image>();
    popup.gameObject().AddComponent<FullScreenPopupBehavior>().showCurrencyViews = showCurrencyViews;
    // Joining this list lets the manager find the popup by class or name; build order is search
    // order.
    manager.popups.push_back(&popup);
}

}  // namespace hw::ui

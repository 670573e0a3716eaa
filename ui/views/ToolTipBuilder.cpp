/*
 * Assembles the tooltip's node tree in code and stores its parts in the view's fields, which
 * UIToolTipView later uses to place, fill and show it.
 */
#include "ui/views/ToolTipBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/views/UIToolTipView.h"
#include "ui/views/UiBuilders.h"

namespace hw::ui {

using platform::RectTransform;
using UiBuilders::AddImage;
using UiBuilders::AnchoredNode;

UIToolTipView& BuildToolTip(RectTransform& parent) {
    const platform::Vector2 centre{0.5f, 0.5f};
    RectTransform& node = AnchoredNode("ToolTip", parent, centre, {0, 0}, {460, 150});
    auto& view = node.gameObject().AddComponent<UIToolTipView>();
    view.RectTransform = &node;
    UiBuilders::AddFade(view);
    // The component is used without a check, so it must be on the node by now; keep this after the
    // view and its fade are added.
    node.gameObject().GetComponent<platform::CanvasGroup>()->SetBlocksRaycasts(false);
    AddImage(AnchoredNode("Background", node, centre, {0, 0}, {460, 150}), "hud/tooltip_back", false);
    view.textTooltip = &UiBuilders::AddText(AnchoredNode("Text", node, centre, {0, 0}, {430, 130}), 30);
    // WrapText breaks at the first space 20 or more characters into a line.
    view.lineLength = 20;
    // Each arrow is anchored to the middle of its edge and pushed 20 units outwards; this one goes
    // to y -20 from the bottom edge.
    view.arrowDirectionDownImage =
        &AddImage(AnchoredNode("ArrowDown", node, {0.5f, 0}, {0, -20}, {40, 40}), "hud/tooltip_arrow", false);
    view.arrowDirectionUpImage =
        &AddImage(AnchoredNode("ArrowUp", node, {0.5f, 1}, {0, 20}, {40, 40}), "hud/tooltip_arrow", false);
    view.arrowDirectionLeftImage =
        &AddImage(AnchoredNode("ArrowLeft", node, {0, 0.5f}, {-20, 0}, {40, 40}), "hud/tooltip_arrow", false);
    view.arrowDirectionRightImage =
        &AddImage(AnchoredNode("ArrowRight", node, {1, 0.5f}, {20, 0}, {40, 40}), "hud/tooltip_arrow", false);
    node.gameObject().SetActive(false);
    return view;
}

}  // namespace hw::ui

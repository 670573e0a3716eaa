/*
 * Builds item cells and refills a container with them. For each item FillOfferItemCells makes a
 * cell, looks up the kind in ShopSettings for picture and tooltip, and attaches the tap handler.
 * Cells are all created at the same position, so the container needs a layout such as the one
 * BuildOfferItemRow adds. The returned pointers do not own the cells and are stale after the next
 * fill of that container.
 */
#include "shop/popup/ShopOfferItemView.h"

#include <string>

#include "core/feedback/UIButtonManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/ShopSettings.h"
#include "ui/views/UIToolTipView.h"
#include "ui/views/UiBuilders.h"

namespace hw::shop {

using platform::RectTransform;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddImage;
using ui::UiBuilders::AddText;
using ui::UiBuilders::Node;

// Cells keep their own size and gather around the middle: three cells 100 wide take 3 * 100 + 2 *
// 16 = 332, and the rest of the row stays empty on both sides.
RectTransform& BuildOfferItemRow(RectTransform& parent, const char* name, platform::Vector2 position,
                                 platform::Vector2 size) {
    RectTransform& row = Node(name, parent, position, size);
    auto& layout = row.gameObject().AddComponent<platform::HorizontalLayoutGroup>();
    layout.SetSpacing(16);
    layout.SetChildAlignment(platform::TextAnchor::MiddleCenter);
    layout.SetChildControlHeight(false);
    layout.SetChildControlWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildForceExpandWidth(false);
    return row;
}

ShopOfferItemView& BuildShopOfferItemCell(RectTransform& parent, platform::Vector2 size) {
    RectTransform& cell = Node("Item", parent, {0, 0}, size);
    auto& view = cell.gameObject().AddComponent<ShopOfferItemView>();
    view.Button = &AddButton(cell, "shop/item_cell");
    view.Background = &AddImage(cell, "shop/item_cell", false);
    // Positions and sizes scale with the cell. A cell of 100 by 120 gets an icon of 60 by 60,
    // raised by 14.4, and a count 36 high, lowered by 38.4, in size 26.4. The icon takes both
    // sides from the width to stay square.
    view.Icon = &AddImage(Node("Icon", cell, {0, size.y * 0.12f}, {size.x * 0.6f, size.x * 0.6f}), "", false);
    view.Count = &AddText(Node("Count", cell, {0, -size.y * 0.32f}, {size.x, size.y * 0.3f}), size.y * 0.22f);
    view.TooltipPoint = &Node("TooltipPoint", cell, {0, size.y * 0.5f}, {0, 0});
    return view;
}

std::vector<ShopOfferItemView*> FillOfferItemCells(RectTransform& container,
                                                   const std::vector<core::StatItemData>& items,
                                                   platform::Vector2 cellSize, ui::UIToolTipView* tooltip,
                                                   core::UIButtonManager* buttons) {
    // Detaching is what lowers childCount, so the loop ends even if Destroy removes the object
    // later, and old cells take no room beside the new ones.
    while (container.childCount() > 0) {
        platform::GameObject& child = container.GetChild(0)->gameObject();
        child.transform().SetParent(nullptr);
        platform::GameObject::Destroy(&child);
    }
    std::vector<ShopOfferItemView*> cells;
    const ShopSettings& settings = ShopSettings::Instance();
    for (const core::StatItemData& item : items) {
        ShopOfferItemView& cell = BuildShopOfferItemCell(container, cellSize);
        // Null for an unknown kind. Its cell is still made, so the result matches `items` index
        // for index.
        const ShopItemInfo* info = settings.GetShopItemInfoByType(item.itemType);
        cell.Icon->SetSprite(info ? info->icon : std::string());
        cell.Count->SetText(std::to_string(item.itemCount));
        platform::WeakRef<ShopOfferItemView> ref(cell);
        const std::string entry = info ? info->tooltip : std::string();
        // The cell is held weakly, as the handler may be called once it is gone, and the entry is
        // a copy. The tooltip and the button manager are raw pointers and must outlive the cells.
        cell.Button->onClick().AddListener([ref, entry, tooltip, buttons] {
            ShopOfferItemView* live = ref.Get();
            if (live == nullptr) return;
            if (buttons) buttons->OnClick(*live->Button);
            // A kind without a tooltip entry still gives the click feedback.
            if (tooltip && !entry.empty())
                tooltip->ShowToolTip(platform::LocalizedString("ShopTable", entry), live->TooltipPoint, false,
                                     ui::UIToolTipView::DirectionType::Down, nullptr, 1.0f, false);
        });
        cells.push_back(&cell);
    }
    return cells;
}

}  // namespace hw::shop

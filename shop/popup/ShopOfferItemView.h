#pragma once

#include <vector>

#include "core/economy/StatItemData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::core {
class UIButtonManager;
}
namespace hw::platform {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace hw::platform
namespace hw::ui {
class UIToolTipView;
}

namespace hw::shop {

// One item cell of an offer card or of the starter pack's popup: the kind's picture and the count.
class ShopOfferItemView : public platform::Component {
  public:
    // Authored.
    platform::Image* Icon = nullptr;
    platform::Image* Background = nullptr;
    platform::Text* Count = nullptr;
    platform::RectTransform* TooltipPoint = nullptr;
    platform::Button* Button = nullptr;
};

// A row that lays item cells out side by side, centred, at `position` in `parent`.
platform::RectTransform& BuildOfferItemRow(platform::RectTransform& parent, const char* name,
                                           platform::Vector2 position, platform::Vector2 size);
// Makes one cell under `parent`, `size` big.
ShopOfferItemView& BuildShopOfferItemCell(platform::RectTransform& parent, platform::Vector2 size);

// Replaces the children of `container` with one cell per item, in order: the kind's picture (none for a
// kind the shop has no picture of) and its count; a tap gives click feedback and the kind's tooltip for a
// second, pointing down at the cell. Returns the cells.
std::vector<ShopOfferItemView*> FillOfferItemCells(platform::RectTransform& container,
                                                   const std::vector<core::StatItemData>& items,
                                                   platform::Vector2 cellSize, ui::UIToolTipView* tooltip,
                                                   core::UIButtonManager* buttons);

}  // namespace hw::shop

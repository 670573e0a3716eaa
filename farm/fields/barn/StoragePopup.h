#pragma once

#include <vector>

#include "core/model/GrowObjectType.h"
#include "ui/popups/BasePopup.h"

namespace hw::platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace hw::platform

namespace hw::farm {

// One crop of the barn: its picture, name, count and price, and the button that sells it.
class StorageItemView : public platform::Component {
  public:
    // Authored.
    platform::Button* SelectButton = nullptr;
    platform::Image* icon = nullptr;
    platform::Text* nameLabel = nullptr;
    platform::Text* countLabel = nullptr;
    platform::Text* priceLabel = nullptr;
    platform::RectTransform* MaskRect = nullptr;

    core::GrowObjectType growObjectType = core::GrowObjectType::None;
};

// The sale of one crop: how many, for how much.
class SellMiniPopupView : public platform::Component {
  public:
    // Authored.
    platform::Text* nameLabel = nullptr;
    platform::Text* quantityLabel = nullptr;
    platform::Text* totalLabel = nullptr;
    platform::Button* MinusButton = nullptr;
    platform::Button* PlusButton = nullptr;
    platform::Button* SellButton = nullptr;
    platform::Button* CloseButton = nullptr;
};

// Popup 805: the barn's crops and how full it is; a crop's row opens its sale.
class StoragePopup : public ui::BasePopup {
  public:
    // Authored.
    std::vector<StorageItemView*> items;
    platform::Text* capacityLabel = nullptr;
    platform::GameObject* emptyLabel = nullptr;
    platform::Button* closeButton = nullptr;
    SellMiniPopupView* SellMiniPopup = nullptr;
};

}  // namespace hw::farm

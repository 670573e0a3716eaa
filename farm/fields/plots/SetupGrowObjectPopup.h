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
class Transform;
}  // namespace hw::platform

namespace hw::farm {

// One seed of the seed popup: the crop, its seed price and grow time, and its lock.
class UIGrowObjectView : public platform::Component {
  public:
    // Authored.
    platform::Button* button = nullptr;
    platform::Image* icon = nullptr;
    platform::Text* nameLabel = nullptr;
    platform::Text* priceLabel = nullptr;
    platform::Text* timeLabel = nullptr;
    platform::GameObject* lockedLook = nullptr;
    platform::Transform* handTooltipTarget = nullptr;
    platform::RectTransform* RootTransform = nullptr;

    core::GrowObjectType growObjectType = core::GrowObjectType::None;
};

// The seeds a plot can take, one card a crop of its kind.
class SetupGrowObjectPopup : public ui::BasePopup {
  public:
    // Authored.
    std::vector<UIGrowObjectView*> cards;
    platform::Button* closeButton = nullptr;
    platform::Text* titleLabel = nullptr;
    platform::Transform* TooltipTarget = nullptr;
};

}  // namespace hw::farm

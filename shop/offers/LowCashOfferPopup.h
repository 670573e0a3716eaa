#pragma once

#include "ui/popups/BasePopup.h"

namespace hw::platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace hw::platform

namespace hw::shop {

// The low-cash offer popup (601), shown through the popup service: a money pack for a purchase the
// balance did not cover.
class LowCashOfferPopup : public ui::BasePopup {
  public:
    // Authored.
    platform::Button* ConfirmButton = nullptr;
    platform::Button* CloseButton = nullptr;
    platform::GameObject* AvailableState = nullptr;
    platform::GameObject* UnavailableState = nullptr;
    platform::Image* SubHeaderImage = nullptr;
    platform::Image* CentralImage = nullptr;
    platform::Text* RewardAmountLabel = nullptr;
    platform::Text* DescriptionText = nullptr;
    platform::RectTransform* TooltipOffset = nullptr;
};

}  // namespace hw::shop

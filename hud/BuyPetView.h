#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Math.h"
#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace hw::platform

namespace hw::hud {

// The HUD pet offer: the kind's icon and a buy button with its price (hard currency, or videos with
// their progress, a ticket standing for one video).
class BuyPetView : public ui::BaseView {
  public:
    // Authored.
    platform::Image* iconImage = nullptr;
    platform::Image* noRvIconImage = nullptr;
    platform::GameObject* normalState = nullptr;
    platform::GameObject* noRvState = nullptr;
    platform::Transform* toolTipRoot = nullptr;
    platform::Button* buyButton = nullptr;
    platform::Text* videoRewardText = nullptr;
    platform::Image* rvImage = nullptr;
    std::string rvSprite;
    std::string hardSprite;
    std::string adsSkipTicketSprite;
    platform::RectTransform* rvImageRectTransform = nullptr;
    platform::Vector2 adsSkipTicketImageSize;

    void SetIcon(const std::string& sprite);
    void SetRvAvailable(bool isRvAvailable, bool isRvSkipAvailable);
    // The label reads "current/total" and shows only when more than one video is needed.
    void SetRvProgress(std::int32_t current, std::int32_t total);
    void SetHardCurrencyState(std::int32_t price);

    platform::Transform* ToolTipRoot() const { return toolTipRoot; }
    platform::Button* BuyButton() const { return buyButton; }
    platform::Image* RvImage() const { return rvImage; }

  private:
    void RememberPriceIconSize();
    void RefreshPriceIcon(bool isRvSkipAvailable);
    void SetPriceIcon(const std::string& sprite, platform::Vector2 size);
    void ShowState(bool normal);

    platform::Vector2 rvImageSize_;
};

}  // namespace hw::hud

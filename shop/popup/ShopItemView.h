#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class Button;
class Image;
class Text;
}  // namespace hw::platform

namespace hw::shop {

// A shop card's picture and count ("$5000" with the prefix "$").
class ShopItemView : public platform::Component {
  public:
    // Authored.
    platform::Image* itemSprite = nullptr;
    platform::Image* background = nullptr;
    platform::Text* countText = nullptr;
    platform::Color counterColor = platform::Color::White();
    std::string prefix;
    platform::Button* Button = nullptr;

    void Initialize(const std::string& sprite, std::int32_t count);
};

}  // namespace hw::shop

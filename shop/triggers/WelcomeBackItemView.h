#pragma once

#include "core/economy/StatItemData.h"
#include "platform/engine/Component.h"

namespace hw::platform {
class Image;
class Text;
}  // namespace hw::platform

namespace hw::shop {

// One reward of the welcome-back popup: the kind's picture and the count.
class WelcomeBackItemView : public platform::Component {
  public:
    // Authored.
    platform::Image* iconImage = nullptr;
    platform::Text* amountLabel = nullptr;

    void Setup(const core::StatItemData& statItem);
};

}  // namespace hw::shop

#pragma once

#include "ui/popups/BasePopup.h"

namespace hw::platform {
class Button;
class Text;
}  // namespace hw::platform

namespace hw::farm {

// Popup 804: a plot's next speed level and its hard-currency price.
class PlotUpgradePopup : public ui::BasePopup {
  public:
    // Authored.
    platform::Text* levelLabel = nullptr;
    platform::Text* speedLabel = nullptr;
    platform::Text* priceLabel = nullptr;
    platform::Button* buyButton = nullptr;
    platform::Button* closeButton = nullptr;
};
}  // namespace hw::farm

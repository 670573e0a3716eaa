#pragma once

#include "ui/popups/BasePopup.h"

namespace hw::platform {
class Button;
class Text;
}  // namespace hw::platform

namespace hw::farm {

// Popups 808 (flowers) and 809 (vegetables): the expansion's plots and its price.
class PlotExpansionPopup : public ui::BasePopup {
  public:
    // Authored.
    platform::Text* titleLabel = nullptr;
    platform::Text* messageLabel = nullptr;
    platform::Text* priceLabel = nullptr;
    platform::Button* buyButton = nullptr;
    platform::Button* closeButton = nullptr;
};

}  // namespace hw::farm

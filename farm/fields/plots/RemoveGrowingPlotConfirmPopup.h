#pragma once

#include "ui/popups/BasePopup.h"

namespace hw::platform {
class Button;
class Text;
}  // namespace hw::platform

namespace hw::farm {

// Popup 806: whether to clear a growing plot, losing its crop.
class RemoveGrowingPlotConfirmPopup : public ui::BasePopup {
  public:
    // Authored.
    platform::Text* messageLabel = nullptr;
    platform::Button* confirmButton = nullptr;
    platform::Button* cancelButton = nullptr;
};

}  // namespace hw::farm

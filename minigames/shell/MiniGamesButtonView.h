#pragma once

#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
}

namespace hw::minigames {

// The house HUD's mini-games button (its OpenSceneButton loads the scene); shown and hidden with the HUD.
class MiniGamesButtonView final : public ui::BaseView {
  public:
    // Authored.
    platform::Button* button = nullptr;
};

}  // namespace hw::minigames

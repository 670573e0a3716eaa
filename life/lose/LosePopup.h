#pragma once

#include "ui/popups/BasePopup.h"

namespace hw::platform {
class Button;
}

namespace hw::life {

// The end of a family. Its only button, start new game, closes it after the click feedback; what follows
// the close is the lose execution's.
class LosePopup : public ui::BasePopup {
  public:
    // Authored.
    platform::Button* startNewGameButton = nullptr;

  protected:
    void Awake() override;
};

}  // namespace hw::life

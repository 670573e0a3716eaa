#pragma once

#include "ui/popups/BasePopup.h"

namespace hw::platform {
class Button;
}

namespace hw::life {

// The end of a family. The house behind it turns grey as it opens; its only button, start new game, closes
// it after the click feedback; what follows the close is the lose execution's.
class LosePopup : public ui::BasePopup {
  public:
    static constexpr float kGreyOutSeconds = 2;

    // Authored.
    platform::Button* startNewGameButton = nullptr;

    void Show(bool immediately = false, Callback callback = nullptr) override;

  protected:
    void Awake() override;
};

}  // namespace hw::life

#pragma once

#include "ui/popups/BasePopup.h"

namespace hw::platform {
class Button;
}

namespace hw::hud {

// Shown once, the first time the player gets ad-skip tickets: what a ticket is for.
class AdsSkipTicketsTutorialPopup : public ui::BasePopup {
  public:
    // Authored; either may be absent.
    platform::Button* closeButton = nullptr;
    platform::Button* okButton = nullptr;

  protected:
    void Awake() override;
};

}  // namespace hw::hud

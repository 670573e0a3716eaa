#pragma once

#include "ui/popups/BasePopup.h"

namespace hw::platform {
class Button;
}

namespace hw::ui {

// The work career explained: the first-time sequence opens it over the work popup and goes on once it is
// closed (its close button hides it).
class TutorialWorkPopup : public BasePopup {
  public:
    // Authored.
    platform::Button* closeButton = nullptr;

  protected:
    void Start() override;
};

}  // namespace hw::ui

#pragma once

#include <functional>

#include "ui/popups/BasePopup.h"

namespace hw::platform {
class Button;
}

namespace hw::life {

// Announces an interstitial advert and the money it brings. Continue plays the advert; closing skips it.
class GameIntersPopup : public ui::BasePopup {
  public:
    // Authored; either may be absent.
    platform::Button* continueButton = nullptr;
    platform::Button* closeButton = nullptr;

    // The answer arrives once, when the player continues (true) or closes the popup (false).
    void SetAnswer(std::function<void(bool)> onAnswer) { onAnswer_ = std::move(onAnswer); }

  protected:
    void Awake() override;

  private:
    void Answer(bool watch);

    std::function<void(bool)> onAnswer_;
};

}  // namespace hw::life

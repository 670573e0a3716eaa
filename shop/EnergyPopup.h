#pragma once

#include "ui/popups/BasePopup.h"

namespace hw::platform {
class Button;
}

namespace hw::shop {

// Offers energy for a rewarded video, an ad-skip ticket or in the shop. Rewarded is cleared on every show
// and set once it has granted one event's worth of energy, after which the popup hides itself.
class EnergyPopup : public ui::BasePopup {
  public:
    // Authored; either may be absent.
    platform::Button* shopButton = nullptr;
    platform::Button* closeButton = nullptr;

    bool Rewarded() const { return rewarded_; }
    void SetRewarded(bool rewarded) { rewarded_ = rewarded; }

    void Show(bool immediately = false, Callback callback = nullptr) override;

  protected:
    // Wires the buttons.
    void Awake() override;

  private:
    void OnShopClicked();

    bool rewarded_ = false;
};

}  // namespace hw::shop

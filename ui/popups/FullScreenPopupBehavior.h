#pragma once

#include "platform/engine/Component.h"

namespace hw::ui {

// On a full-screen popup: hides the HUD (optionally keeping the currency widgets) and the advert banner
// while the popup is shown, and restores what was there when it goes. The HUD is reached through
// core::IHudVisibility; without one only the banner changes.
class FullScreenPopupBehavior : public platform::Component {
  public:
    // Authored: keep the currency widgets visible over the popup.
    bool showCurrencyViews = false;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool wasHidden_ = false;
    bool bannerWasForceHidden_ = false;
    bool viewsWasActive_ = true;
};

}  // namespace hw::ui

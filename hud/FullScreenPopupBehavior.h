#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "ui/views/BaseView.h"

namespace hw::ui {
class GameScreen;
}  // namespace hw::ui

namespace hw::hud {

// On a full-screen popup: hides the HUD (optionally keeping the currency widgets) and the advert banner
// while the popup is shown, and restores what was there when it goes.
class FullScreenPopupBehavior : public platform::Component {
  public:
    FullScreenPopupBehavior();

    // Authored: keep the currency widgets visible over the popup.
    bool showCurrencyViews = false;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The game screen belongs to the scene and the popup may outlive it: found again once it is gone.
    platform::WeakRef<ui::GameScreen> gameScreen_;
    bool wasHidden_ = false;
    bool bannerWasForceHidden_ = false;
    std::vector<ui::ViewType> excludeViews_;
    bool viewsWasActive_ = true;
};

}  // namespace hw::hud

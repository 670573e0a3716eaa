#pragma once

#include "core/hud/IHudVisibility.h"
#include "platform/engine/Component.h"

namespace hw::ui {
class GameScreen;
}

namespace hw::hud {

// The HUD's answer to the visibility changes asked from below it, on the game screen it sits on.
class HudVisibility final : public platform::Component, public core::IHudVisibility {
  public:
    HudVisibility() { Publish(this); }
    ~HudVisibility() override { Withdraw(this); }

    void HideForEvent() override;
    void ShowAfterEvent() override;
    void HideAllButMoney() override;
    void HideAllButMoneyAndTickets() override;
    void HideMoney(bool immediately) override;
    void ShowBalance(Balance balance) override;
    bool HideForFullScreenPopup(bool keepBalances) override;
    void ShowAfterFullScreenPopup() override;

  private:
    ui::GameScreen* Screen();
};

}  // namespace hw::hud

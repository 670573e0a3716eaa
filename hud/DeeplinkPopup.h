#pragma once

#include <array>

#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "ui/popups/BasePopup.h"

namespace hw::platform {
class GameObject;
}  // namespace hw::platform

namespace hw::hud {

// The seasonal-event popup a deep link opens: one of seven themed backgrounds and an OK button.
class DeeplinkPopup : public ui::BasePopup {
  public:
    static constexpr int kBackgroundCount = 7;

    // Authored, in background-index order.
    platform::GameObject* backgroundSpecial = nullptr;
    platform::GameObject* backgroundReward = nullptr;
    platform::GameObject* backgroundFootball = nullptr;
    platform::GameObject* backgroundLGBT = nullptr;
    platform::GameObject* backgroundSummer = nullptr;
    platform::GameObject* backgroundFourthJuly = nullptr;
    platform::GameObject* backgroundFamilyDay = nullptr;
    platform::Button* okButton = nullptr;

    // Shows only the background of that index (none for an index outside 0 to 6) and keeps the banner
    // off while the popup is up.
    void SetBackground(int backgroundIndex);
    // The index shown, -1 for none.
    int ShownBackground() const { return shownBackground_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::array<platform::GameObject*, kBackgroundCount> Backgrounds() const;

    int shownBackground_ = -1;
    platform::WeakRef<platform::Button> listened_;  // the button may go first
    platform::UiEvent<>::ListenerId okListener_ = 0;
};

}  // namespace hw::hud

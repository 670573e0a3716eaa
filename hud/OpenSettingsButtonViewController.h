#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Inject.h"
#include "platform/ui/Button.h"

namespace hw::core {
class HapticManager;
class SoundsManager;
}  // namespace hw::core
namespace hw::ui {
class PopupManager;
class ScreenManager;
}  // namespace hw::ui

namespace hw::hud {

class OpenSettingsButtonView;

// Opens the settings popup from the HUD. From the plain house view (no event playing, no popup open) it
// hides the HUD and stops the camera gestures until the popup closes, then gives both back; otherwise it
// only opens the popup.
class OpenSettingsButtonViewController : public platform::Component {
  public:
    using Inject =
        platform::Deps<ui::PopupManager, ui::ScreenManager, core::SoundsManager, core::HapticManager>;

    // Authored.
    OpenSettingsButtonView* openSettingsButtonView = nullptr;

    void Construct(std::shared_ptr<ui::PopupManager> popupManager,
                   std::shared_ptr<ui::ScreenManager> screenManager,
                   std::shared_ptr<core::SoundsManager> soundsManager,
                   std::shared_ptr<core::HapticManager> hapticManager);

    void OnPressed();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<ui::PopupManager> popupManager_;
    std::shared_ptr<ui::ScreenManager> screenManager_;
    std::shared_ptr<core::SoundsManager> soundsManager_;
    std::shared_ptr<core::HapticManager> hapticManager_;
    platform::WeakRef<platform::Button> listened_;
    platform::UiEvent<>::ListenerId listener_ = 0;
};

}  // namespace hw::hud

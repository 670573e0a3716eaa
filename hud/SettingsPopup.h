#pragma once

#include <memory>

#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "ui/popups/BasePopup.h"

namespace hw::core {
class HapticManager;
class MusicManager;
class SoundsManager;
class UIButtonManager;
}  // namespace hw::core
namespace hw::platform {
class Button;
}
namespace hw::ui {
class SettingsToggleButtonView;
}

namespace hw::hud {

// The haptics, sounds and music switches and a close button. Each switch shows its setting as it is and
// writes a change to its owner ("IsHapticEnabled", "IsSoundsEnabled", "IsMusicEnabled").
class SettingsPopup : public ui::BasePopup {
  public:
    using Inject =
        platform::Deps<core::HapticManager, core::SoundsManager, core::MusicManager, core::UIButtonManager>;

    // Authored.
    platform::Button* closeButton = nullptr;
    ui::SettingsToggleButtonView* hapticToggleButton = nullptr;
    ui::SettingsToggleButtonView* soundToggleButton = nullptr;
    ui::SettingsToggleButtonView* musicToggleButton = nullptr;

    void Construct(std::shared_ptr<core::HapticManager> hapticManager,
                   std::shared_ptr<core::SoundsManager> soundsManager,
                   std::shared_ptr<core::MusicManager> musicManager,
                   std::shared_ptr<core::UIButtonManager> buttons);

  protected:
    // Wires the switches the first time the popup opens.
    void Awake() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<core::HapticManager> hapticManager_;
    std::shared_ptr<core::SoundsManager> soundsManager_;
    std::shared_ptr<core::MusicManager> musicManager_;
    std::shared_ptr<core::UIButtonManager> buttons_;
    platform::CompositeDisposable disposables_;
};

}  // namespace hw::hud

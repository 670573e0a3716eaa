#pragma once

#include <memory>

#include "platform/runtime/Inject.h"
#include "ui/popups/BasePopup.h"

namespace hw::core {
class HapticManager;
class SoundsManager;
}  // namespace hw::core
namespace hw::platform {
class Button;
}
namespace hw::ui {
class PersonPreviewView;
}

namespace hw::hud {

// A person's sheet: its labels are layout only; the close button takes the portrait away, then the popup.
class PersonDataPopup : public ui::BasePopup {
  public:
    using Inject = platform::Deps<core::SoundsManager, core::HapticManager>;

    // Authored.
    platform::Button* closeButton = nullptr;
    ui::PersonPreviewView* personPreviewView = nullptr;

    void Construct(std::shared_ptr<core::SoundsManager> sounds, std::shared_ptr<core::HapticManager> haptics);

  protected:
    void Awake() override;

  private:
    void Close();

    std::shared_ptr<core::SoundsManager> sounds_;
    std::shared_ptr<core::HapticManager> haptics_;
};

}  // namespace hw::hud

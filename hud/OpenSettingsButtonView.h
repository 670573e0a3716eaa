#pragma once

#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
}

namespace hw::hud {

// The HUD settings button: tappable only while shown.
class OpenSettingsButtonView : public ui::BaseView {
  public:
    // Authored.
    platform::Button* button = nullptr;

    void Show(bool immediately = false, Callback callback = nullptr) override;
    void Hide(bool immediately = false, Callback callback = nullptr) override;
};

}  // namespace hw::hud

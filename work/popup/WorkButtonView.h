#pragma once

#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
class Text;
}  // namespace hw::platform

namespace hw::work {

// The HUD's work button with the count of tasks that wait for the player.
class WorkButtonView : public ui::BaseView {
  public:
    // Authored.
    platform::Button* Button = nullptr;
    platform::Text* badgeLabel = nullptr;

    // The badge shows the count; 0 hides it.
    void SetNotificationActivity(int count);
};

}  // namespace hw::work

#pragma once

#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
class GameObject;
}  // namespace hw::platform
namespace hw::ui {
class NotificationCounter;
}

namespace hw::progression {

// The HUD's login-calendar button: one look while the next day is waiting, another with a badge once it
// can be claimed.
class DailyLoginButtonView : public ui::BaseView {
  public:
    // Authored.
    platform::GameObject* baseView = nullptr;
    platform::GameObject* hasRewardView = nullptr;
    ui::NotificationCounter* notificationCounter = nullptr;
    platform::Button* Button = nullptr;

    void SetNotification(bool hasReward);
};

}  // namespace hw::progression

#pragma once

#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
}

namespace hw::ui {

class NotificationCounter;

// A HUD button with a badge counting what waits behind it. It takes taps only once it is fully shown, and
// stops at once when it hides.
class BadgeButtonView : public BaseView {
  public:
    // Authored.
    platform::Button* Button = nullptr;
    NotificationCounter* notificationCounter = nullptr;

    void Show(bool immediately = false, Callback callback = nullptr) override;
    void Hide(bool immediately = false, Callback callback = nullptr) override;
    // 0 hides the badge.
    void SetNotificationActivity(int count);
};

}  // namespace hw::ui

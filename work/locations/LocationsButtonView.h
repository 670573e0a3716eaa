#pragma once

#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
}
namespace hw::ui {
class NotificationCounter;
}

namespace hw::work {

// The HUD's locations button, with the count of left houses whose rent is ready.
class LocationsButtonView : public ui::BaseView {
  public:
    // Authored.
    platform::Button* Button = nullptr;
    ui::NotificationCounter* notificationCounter = nullptr;

    // The button takes taps only once it is fully shown, and stops at once when it hides.
    void Show(bool immediately = false, Callback callback = nullptr) override;
    void Hide(bool immediately = false, Callback callback = nullptr) override;
    // 0 hides the badge.
    void SetNotificationActivity(int count);
};

}  // namespace hw::work

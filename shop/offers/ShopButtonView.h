#pragma once

#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
class GameObject;
}  // namespace hw::platform
namespace hw::ui {
class LockedFeatureView;
class NotificationCounter;
}  // namespace hw::ui

namespace hw::shop {

// The HUD's shop button: a badge with what waits in the shop, and a marker while a free reward is ready.
// It takes taps only while unlocked and shown.
class ShopButtonView : public ui::BaseView {
  public:
    // Authored.
    ui::NotificationCounter* notificationCounter = nullptr;
    ui::LockedFeatureView* lockedFeatureView = nullptr;
    platform::GameObject* freeIconNotification = nullptr;
    platform::Button* Button = nullptr;

    void SetUnlocked(bool unlocked);
    bool IsUnlocked() const { return isUnlocked_; }
    // The badge counts only while unlocked.
    void SetNotificationActivity(int count);
    void ToggleFreeIcon(bool enable);

    void Show(bool immediately = false, Callback callback = nullptr) override;
    void Hide(bool immediately = false, Callback callback = nullptr) override;

  private:
    bool isUnlocked_ = false;
};

}  // namespace hw::shop

#pragma once

#include "platform/engine/EngineEvent.h"
#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
class GameObject;
}  // namespace hw::platform
namespace hw::ui {
class LockedFeatureView;
class NotificationCounter;
}  // namespace hw::ui

namespace hw::house {

// The HUD's furniture button: locked until the trophy road opens Customization, with a badge counting the
// rooms not yet visited.
class BuyFurnitureButtonView : public ui::BaseView {
  public:
    // Authored.
    platform::Button* Button = nullptr;
    ui::NotificationCounter* notificationCounter = nullptr;
    platform::GameObject* lockedLook = nullptr;
    ui::LockedFeatureView* lockedFeatureView = nullptr;  // may be empty

    void SetUnlocked(bool unlocked);
    bool IsUnlocked() const { return isUnlocked_; }
    // The badge shows a positive count while unlocked; listeners hear the raw count in any case.
    void SetNotificationStatus(int count);
    platform::EngineEvent<int>& OnUpdateNotification() { return onUpdateNotification_; }

  private:
    bool isUnlocked_ = true;
    platform::EngineEvent<int> onUpdateNotification_;
};

}  // namespace hw::house

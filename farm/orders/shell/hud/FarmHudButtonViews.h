#pragma once

#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
class GameObject;
}  // namespace hw::platform
namespace hw::ui {
class NotificationCounter;
}

namespace hw::farm {

// The house HUD's button to the farm, with its badges: the number of orders the barn could fill and a new
// crop to see.
class HouseToFarmHudButtonView : public ui::BaseView {
  public:
    // Authored.
    platform::Button* button = nullptr;
    ui::NotificationCounter* notificationCounter = nullptr;
    platform::GameObject* normalBackground = nullptr;
    platform::GameObject* notifiedBackground = nullptr;
    platform::GameObject* newIcon = nullptr;

    platform::Button* Button() const { return button; }
    ui::NotificationCounter* NotificationCounter() const { return notificationCounter; }

    void SetState(int orderReadyCount, bool showNewCulture);
    // The button takes taps once shown, and no longer from the start of a hide.
    void Show(bool immediately = false, Callback callback = nullptr) override;
    void Hide(bool immediately = false, Callback callback = nullptr) override;
};

// The farm HUD's button home.
class FarmToHouseHudButtonView : public ui::BaseView {
  public:
    // Authored.
    platform::Button* button = nullptr;

    platform::Button* Button() const { return button; }
};

}  // namespace hw::farm

#pragma once

#include <string>

#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
class CanvasGroup;
class GameObject;
class Image;
}  // namespace hw::platform

namespace hw::hud {

// One tab of the customisation popup: active (highlighted; a tap on it goes back to its group list),
// inactive, or locked (a lock instead of its icon, faded, taking no tap).
class CustomizationTabSelectionView : public ui::BaseView {
  public:
    // Authored.
    platform::Button* Button = nullptr;
    platform::Image* backgroundImage = nullptr;
    std::string defaultBackgroundSprite;
    std::string activeBackgroundSprite;
    platform::CanvasGroup* canvasGroup = nullptr;
    float defaultAlpha = 1;
    float lockedAlpha = 0.5f;
    platform::GameObject* iconImage = nullptr;
    platform::GameObject* iconLockedView = nullptr;

    void Activate();
    void Deactivate();
    void SetLocked(bool locked);
    bool IsLocked() const { return locked_; }

  private:
    bool locked_ = false;
};

}  // namespace hw::hud

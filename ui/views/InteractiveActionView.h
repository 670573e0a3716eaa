#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "platform/ui/UiEvent.h"
#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace hw::platform

namespace hw::ui {

// One button of the menu that opens over a tapped person or piece of furniture: the action's icon and
// name, greyed over when the action cannot be taken. A tap raises OnStartClick at once and OnClick once
// the press feedback has played; a tap the feedback ignores (another button's is still playing) raises
// no OnClick, so the menu stays as it was.
class InteractiveActionView : public BaseView {
  public:
    // Authored.
    platform::Image* image = nullptr;  // the icon
    platform::Text* label = nullptr;
    platform::Image* background = nullptr;
    std::string commonBackground;
    std::string uniqueBackground;
    platform::Button* Button = nullptr;
    platform::GameObject* inactiveState = nullptr;

    // A button under parent at offset, shown.
    static InteractiveActionView& Create(platform::Transform& parent, platform::Vector2 offset,
                                         platform::Vector2 size);

    void Initialize(const std::string& sprite, const std::string& actionName, bool isUnique, bool inactive);
    void ChangeInteractable(bool interactable);
    platform::UiEvent<>& OnStartClick() { return onStartClick_; }
    platform::UiEvent<>& OnClick() { return onClick_; }

    // Forgets every handler, then hides.
    void Hide(bool immediately = false, Callback callback = nullptr) override;

  private:
    void Tap();

    platform::UiEvent<> onStartClick_;
    platform::UiEvent<> onClick_;
};

}  // namespace hw::ui

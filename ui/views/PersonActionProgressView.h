#pragma once

#include <functional>
#include <string>

#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
class Image;
class RectTransform;
class Transform;
}  // namespace hw::platform

namespace hw::ui {

// The progress bubble over a person who does an action or has a need: the action's icon and a radial
// fill, optionally tappable. It only shows; its owner drives the progress and decides what a tap does.
class PersonActionProgressView : public BaseView {
  public:
    // Authored.
    platform::Image* image = nullptr;       // the action's icon
    platform::Image* timerImage = nullptr;  // the radial fill
    bool inverseProgress = false;           // the fill shows what remains
    platform::Button* button = nullptr;     // may be absent

    // A bubble under parent, hidden, its button not interactable; inverse when it counts down.
    static PersonActionProgressView& Create(platform::Transform& parent, bool inverseProgress);

    platform::RectTransform* RectTransform() const;
    void Initialize(const std::string& sprite);
    void RefreshProgress(float progress);
    // The action becomes the button's only click handler.
    void MakeClickable(std::function<void()> action);

    void Show(bool immediately = false, Callback callback = nullptr) override;
    void Hide(bool immediately = false, Callback callback = nullptr) override;
};

}  // namespace hw::ui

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

// The draining timer over a pending house situation, with the button that opens its choices. It only
// shows; its owner drives the fill and decides what a tap does.
class PersonSituationTimerView : public BaseView {
  public:
    // Authored.
    platform::Button* actionsButton = nullptr;
    platform::Image* timerImage = nullptr;

    // A timer under parent, hidden.
    static PersonSituationTimerView& Create(platform::Transform& parent, const std::string& icon);

    platform::RectTransform* RectTransform() const;
    // From 1 (full) to 0 (expired).
    void RefreshTimer(float remainingTime);
    // The action each tap on the button runs from now on, in place of the last one.
    void HandleButtonCallback(std::function<void()> buttonSubscription);
    float Fill() const;
};

}  // namespace hw::ui

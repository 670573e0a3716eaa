#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/ui/EventHandlers.h"

namespace hw::platform {
class Animator;
class Button;
class RectTransform;
}  // namespace hw::platform

namespace hw::minigames {

enum class LayoutDirection { Horizontal = 0, Vertical = 1 };

// Lays its inactive children out at a fixed spacing, every frame; active children stay where they are
// and sizes play no part.
class CustomLayout final : public platform::Component {
  public:
    // Authored.
    LayoutDirection layoutDirection = LayoutDirection::Horizontal;
    float spacing = 10;

    void ApplyLayout();
    void SetLayoutDirection(LayoutDirection direction);
    void SetSpacing(float value);
    const std::vector<platform::RectTransform*>& ChildElements() const { return childElements_; }

  protected:
    void Start() override { ApplyLayout(); }
    void Update() override { ApplyLayout(); }

  private:
    std::vector<platform::RectTransform*> childElements_;
};

// Puts its object at the origin, unturned and unscaled, while its children keep their place in the world.
class ResetParent final : public platform::Component {
  public:
    void ResetParenKeepChildrent();
};

// Passes a button's pointer down, up and exit on to listeners, while the button is enabled.
class ButtonEvents final : public platform::Component,
                           public platform::IPointerDownHandler,
                           public platform::IPointerUpHandler,
                           public platform::IPointerExitHandler {
  public:
    platform::EngineEvent<> PointerDownEvent;
    platform::EngineEvent<> PointerUpEvent;
    platform::EngineEvent<> PointerExitEvent;

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;

  protected:
    void Awake() override;

  private:
    bool ButtonEnabled() const;
    platform::Button* button_ = nullptr;
};

// Scene content of the mini-games' pictures, which play no animation of their own here.
// Hides its object a while after it is shown (a popup that fades away).
class TimedHide final : public platform::Component {
  public:
    float duration = 1.2f;  // seconds of game time

  protected:
    void OnEnable() override { shownFor_ = 0; }
    void Update() override;

  private:
    float shownFor_ = 0;
};

// Removes its object a while after it is made (a splash that has played).
class TimedDestroy final : public platform::Component {
  public:
    float lifetime = 1.0f;

  protected:
    void Update() override;

  private:
    float age_ = 0;
};

// Hides its object once its animator has played the named state to its end (a card that finishes).
class HideAfterState final : public platform::Component {
  public:
    platform::Animator* animator = nullptr;
    std::string state;

  protected:
    void Update() override;
};

}  // namespace hw::minigames

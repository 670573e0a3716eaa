#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class Animator;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
}  // namespace hw::platform

namespace hw::minigames {

// One pose card scrolling towards the hit marker; a missed one fades and slides off at its own speed.
class EventCard final : public platform::Component {
  public:
    // Authored.
    platform::Image* _eventImage = nullptr;
    platform::Image* _underlay = nullptr;
    platform::GameObject* _lockedVisual = nullptr;
    platform::GameObject* _unlockVFX = nullptr;

    void Init(const std::string& initSprite, platform::Color initColor);
    void SetLocked(bool isLocked);
    void Miss(float setSpeed);
    void Hit();

    int Index() const { return _index; }
    bool IsHidden() const { return _isHidden; }
    bool isMissed = false;

  protected:
    void Awake() override;
    void Update() override;

  private:
    int _index = 0;
    platform::RectTransform* _rectTransform = nullptr;
    platform::CanvasGroup* _canvasGroup = nullptr;
    platform::Animator* _anim = nullptr;
    bool _isHidden = false;
    float _speed = 0;
};

}  // namespace hw::minigames

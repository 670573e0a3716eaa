#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class Animator;
class Image;
}  // namespace hw::platform

namespace hw::minigames {

class ButtonEvents;
class QuickTimeEvent;

// A pose button of the exercise game: a press tries its pose on the first card.
class QuickTimeButton final : public platform::Component {
  public:
    // Authored.
    QuickTimeEvent* _quicktimeController = nullptr;
    platform::Image* _buttonUnderlay = nullptr;

    void Init(const std::string& initSprite, const std::string& hashSprite, platform::Color initColor);
    void SelectAction();
    int Index() const { return _index; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    int _index = 0;
    ButtonEvents* _buttonEvents = nullptr;
    platform::Animator* _anim = nullptr;
    platform::EngineEvent<>::Id down_ = 0, up_ = 0, exit_ = 0;
};

}  // namespace hw::minigames

#pragma once

#include <memory>

#include "core/feedback/HapticTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ease.h"

namespace hw::platform {
class Slider;
class Tween;
}  // namespace hw::platform

namespace hw::minigames {

// The game's progress: the slider glides from where it is to the new value. It starts at 0.
class MinigameProgressbar final : public platform::Component {
  public:
    // Authored.
    platform::Slider* _progressSlider = nullptr;
    float _sliderUpdateTime = 0.3f;
    platform::Ease _sliderUpdateEase = platform::Ease::OutQuad;

    void UpdateValue(float newValue);
    // At once, for a value that changes every frame.
    void SetValueNow(float value);

  protected:
    void Start() override;
};

// The pausing hint panel: shown, it holds the game's clock (time scale 0), and every countdown, tween
// and physics step with it.
class MinigameHint final : public platform::Component {
  public:
    // Authored.
    platform::GameObject* _hintParent = nullptr;

    void ShowHint();
    void HideHint();
};

// A haptic each time its object is shown (a popup's appearance).
class HapticBit final : public platform::Component {
  public:
    // Authored.
    core::HapticTypes _type = core::HapticTypes::LightImpact;

  protected:
    void OnEnable() override;
};

}  // namespace hw::minigames

#pragma once

#include <memory>

#include "minigames/coloring/menu/MenuOverlay.h"
#include "platform/engine/EngineEvent.h"

namespace hw::platform {
class Slider;
class Text;
class Tween;
}  // namespace hw::platform

namespace hw::minigames::coloring {

// The painting's progress: the slider glides to the value in half a second, the label says the whole
// percent at once.
class ProgressBarWidget final : public MenuWidget {
  public:
    // Authored.
    platform::Text* label = nullptr;

    void SetValue(float value);
    platform::Slider* Slider() const { return slider_; }

  protected:
    void Awake() override;

  private:
    platform::Slider* slider_ = nullptr;
    std::shared_ptr<platform::Tween> running_;
};

// The brush-size slider of free drawing.
class BrushSizeWidget final : public MenuWidget {
  public:
    // Authored.
    platform::Slider* slider = nullptr;
    platform::EngineEvent<float> OnValueChanged;

    void SetSliderMinMax(float min, float max);
    void SetSliderValue(float value);

  protected:
    void Awake() override;
};

}  // namespace hw::minigames::coloring

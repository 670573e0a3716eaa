#pragma once

#include "platform/engine/Ease.h"
#include "platform/engine/Math.h"
#include "ui/views/BaseToggleButtonView.h"

namespace hw::platform {
class Image;
class Graphic;
}  // namespace hw::platform

namespace hw::ui {

// The two-state gender switch: the shown icon slides across its track and the labels swap colours.
class GenderToggleButtonView : public BaseToggleButtonView {
  public:
    ~GenderToggleButtonView() override;

    // Authored.
    platform::Image* iconOn = nullptr;
    platform::Image* labelOn = nullptr;
    platform::Image* iconOff = nullptr;
    platform::Image* labelOff = nullptr;
    platform::Color labelOnColor = platform::Color::White();
    platform::Color labelOffColor = platform::Color::White();
    int padding = 0;  // pixels from the track's ends
    float transitionDuration = 0.3f;
    platform::Ease transitionEase = platform::Ease::OutQuad;

  protected:
    void PlayEffect(bool isOn, bool immediately) override;
    void OnDestroy() override;

  private:
    void StopTransition();
};

}  // namespace hw::ui

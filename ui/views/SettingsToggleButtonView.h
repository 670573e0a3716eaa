#pragma once

#include "platform/engine/Ease.h"
#include "ui/views/BaseToggleButtonView.h"

namespace hw::platform {
class GameObject;
class Image;
}  // namespace hw::platform

namespace hw::ui {

// The on/off switch of the settings popup: the knob of the new state slides across its track, and the
// "on" or "off" label shows.
class SettingsToggleButtonView : public BaseToggleButtonView {
  public:
    ~SettingsToggleButtonView() override;

    // Authored; the labels may be absent.
    platform::Image* iconOn = nullptr;
    platform::GameObject* labelOn = nullptr;
    platform::Image* iconOff = nullptr;
    platform::GameObject* labelOff = nullptr;
    int padding = 0;  // from the track's ends
    float transitionDuration = 0.3f;
    platform::Ease transitionEase = platform::Ease::OutQuad;

  protected:
    void PlayEffect(bool isOn, bool immediately) override;
    void OnDestroy() override;
};

}  // namespace hw::ui

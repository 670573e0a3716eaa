#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace hw::platform {

class Graphic;

// An on/off switch; a click flips it. The check graphic, when set, is shown only while on.
class Toggle : public Selectable, public IPointerClickHandler {
  public:
    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    UiEvent<bool>& onValueChanged() { return onValueChanged_; }
    Graphic* graphic() const { return graphic_; }
    void SetGraphic(Graphic* g);

    void OnPointerClick(PointerEventData& eventData) override;

  private:
    void ShowState();
    bool isOn_ = false;
    Graphic* graphic_ = nullptr;
    UiEvent<bool> onValueChanged_;
};

}  // namespace hw::platform

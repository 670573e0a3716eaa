/*
 * Keeps an on/off state and mirrors it in the check graphic's enabled flag; clicks go through
 * SetIsOn, which notifies listeners only when the value changes.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"

namespace hw::platform {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // State and graphic are updated first, so listeners see the new value.
    SetIsOnWithoutNotify(on);
    onValueChanged_.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    ShowState();
}

void Toggle::ShowState() {
    if (graphic_) graphic_->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace hw::platform

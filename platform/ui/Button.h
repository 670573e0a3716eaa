#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/TapResult.h"
#include "platform/ui/UiEvent.h"

namespace hw::platform {

// A pressable control: a click (a tap that lands and lifts on it) runs the onClick listeners while it is
// interactable.
class Button : public Selectable, public IPointerClickHandler {
  public:
    UiEvent<>& onClick() { return onClick_; }

    // Taps the button by code, exactly as a finger at its centre would: refused (with the reason) when
    // such a tap would not reach it - inactive, not interactable, covered by something above, or in a
    // group that lets taps through. Otherwise pointer down, up and click run as for a real tap.
    TapResult Click();
    // Whether Click() would reach it, without running anything.
    TapResult CanClick() const;

    void OnPointerClick(PointerEventData& eventData) override;

  private:
    UiEvent<> onClick_;
};

}  // namespace hw::platform

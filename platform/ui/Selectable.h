#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/EventHandlers.h"

namespace hw::platform {

class Graphic;

// The base of the controls a player presses (buttons, toggles, sliders, dropdowns, input fields): an
// interactable flag that the canvas groups above can overrule, and a pressed state.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // The own flag and every canvas group above.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    // The graphic that shows the control's state (the button's background).
    Graphic* targetGraphic() const { return targetGraphic_; }
    void SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

  protected:
    void OnDisable() override { pressed_ = false; }

  private:
    bool interactable_ = true;
    bool pressed_ = false;
    Graphic* targetGraphic_ = nullptr;
};

}  // namespace hw::platform

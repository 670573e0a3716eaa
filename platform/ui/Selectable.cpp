/*
 * A press sets the pressed flag and selects the object, but only while the control is
 * interactable.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

namespace hw::platform {

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::Combined(gameObject()).interactable;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Not gated, so a control made non-interactable mid-press is still released.
    pressed_ = false;
}

}  // namespace hw::platform

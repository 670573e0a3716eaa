/*
 * Routes code-driven clicks and click checks through PointerDispatch, while OnPointerClick invokes
 * the handlers only when the button is active, enabled and interactable.
 */
#include "platform/ui/Button.h"

#include "platform/ui/PointerDispatch.h"

namespace hw::platform {

TapResult Button::Click() {
    return PointerDispatch::Tap(gameObject());
}

TapResult Button::CanClick() const {
    return PointerDispatch::CheckTap(gameObject());
}

void Button::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick_.Invoke();
}

}  // namespace hw::platform

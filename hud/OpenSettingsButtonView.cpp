/*
 * Keeps the settings button from being pressed while its view is hiding or still appearing.
 */
#include "hud/OpenSettingsButtonView.h"

#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"

namespace hw::hud {

void OpenSettingsButtonView::Show(bool immediately, Callback callback) {
    // Held weakly, as the button may be destroyed before the show ends.
    platform::WeakRef<platform::Button> ref(button);
    BaseView::Show(immediately, [ref, callback = std::move(callback)] {
        if (platform::Button* b = ref.Get()) b->SetInteractable(true);
        if (callback) callback();
    });
}

void OpenSettingsButtonView::Hide(bool immediately, Callback callback) {
    // Switched off before the hide starts, not after.
    if (button) button->SetInteractable(false);
    BaseView::Hide(immediately, std::move(callback));
}

}  // namespace hw::hud

/*
 * Binds the close button once at start: a click gives the shared button feedback, then hides the
 * popup if it still exists.
 */
#include "ui/popups/TutorialWorkPopup.h"

#include "core/feedback/UIButtonManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"

namespace hw::ui {

void TutorialWorkPopup::Start() {
    BasePopup::Start();
    if (!closeButton) return;
    platform::WeakRef<TutorialWorkPopup> self(this);
    closeButton->onClick().AddListener([self] {
        if (core::UIButtonManager* feedback = core::UIButtonManager::Instance()) feedback->OnClick();
        if (TutorialWorkPopup* popup = self.Get()) popup->Hide();
    });
}

}  // namespace hw::ui

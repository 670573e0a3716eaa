/*
 * Wires the start button to hide the popup and asks for the grey effect ahead of the base show.
 */
#include "life/lose/LosePopup.h"

#include "core/feedback/UIButtonManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/CameraEffects.h"

namespace hw::life {

void LosePopup::Awake() {
    BasePopup::Awake();
    if (!startNewGameButton) return;
    // The listener and the close step may run after the popup is gone, so both look it up again
    // through a weak reference.
    platform::WeakRef<LosePopup> self(this);
    startNewGameButton->onClick().AddListener([self] {
        LosePopup* popup = self.Get();
        if (!popup) return;
        auto close = [self] {
            if (LosePopup* shown = self.Get()) shown->Hide();
        };
        // Without a button manager the popup closes directly, just without feedback.
        if (auto* feedback = core::UIButtonManager::Instance())
            feedback->OnClick(*popup->startNewGameButton, close);
        else
            close();
    });
}

void LosePopup::Show(bool immediately, Callback callback) {
    if (ui::CameraController* camera = ui::CameraController::Instance())
        if (ui::CameraEffects* effects = camera->CameraEffects())
            effects->ShowGrayScaleEffect(1, kGreyOutSeconds);
    ui::BasePopup::Show(immediately, std::move(callback));
}

}  // namespace hw::life

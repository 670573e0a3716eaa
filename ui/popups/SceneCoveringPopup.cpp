/*
 * Wraps the base show and hide: scene rendering is switched off in the show's completion callback,
 * ahead of the caller's own callback, and switched back on before the base hide begins.
 */
#include "ui/popups/SceneCoveringPopup.h"

#include "ui/camera/CameraController.h"

namespace hw::ui {

void SceneCoveringPopup::Show(bool immediately, Callback callback) {
    BasePopup::Show(immediately, [callback = std::move(callback)] {
        if (CameraController* camera = CameraController::Instance()) camera->ChangeSceneRenderActivity(false);
        if (callback) callback();
    });
}

void SceneCoveringPopup::Hide(bool immediately, Callback callback) {
    if (CameraController* camera = CameraController::Instance()) camera->ChangeSceneRenderActivity(true);
    BasePopup::Hide(immediately, std::move(callback));
}

}  // namespace hw::ui

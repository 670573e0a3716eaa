/*
 * Closes popups and switches off HUD raycasts before a scene change, and switches the raycasts on
 * again afterwards. It keeps no state, so the caller must pair the two calls; a null manager or
 * absent game screen skips that step.
 */
#include "ui/transition/SceneTransitionUiBlocker.h"

#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"

namespace hw::ui {

namespace {

ui::GameScreen* GameScreenOf(ui::ScreenManager* screenManager) {
    return screenManager ? screenManager->GetScreen<ui::GameScreen>() : nullptr;
}

}  // namespace

void SceneTransitionUiBlocker::HideAllForLoadingTransition(ui::ScreenManager* screenManager,
                                                           ui::PopupManager* popupManager) {
    if (popupManager) popupManager->HideAllPopupsImmediately();
    if (ui::GameScreen* gameScreen = GameScreenOf(screenManager))
        gameScreen->ChangeViewsGraphicsRaycast(false);
}

// Looks the screen up afresh, so the manager may differ from the one passed when hiding. Closed
// popups are not reopened.
void SceneTransitionUiBlocker::RestoreAfterLoadingTransition(ui::ScreenManager* screenManager) {
    if (ui::GameScreen* gameScreen = GameScreenOf(screenManager))
        gameScreen->ChangeViewsGraphicsRaycast(true);
}

}  // namespace hw::ui

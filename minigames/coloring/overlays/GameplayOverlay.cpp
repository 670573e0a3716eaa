/*
 * Ties the painting view to the screen around it and decides when a painting is saved or won. The
 * view's data event resets the screen for a new book, and its percent event moves the bar until 1
 * triggers the win. Back, pause, quit and disable all end in SaveGame, which refuses a finished
 * painting. `complete_` holds from the win to the next book, so one painting wins only once.
 */
#include "minigames/coloring/overlays/GameplayOverlay.h"

#include "minigames/coloring/gameplay/ColoringBookView.h"
#include "minigames/coloring/overlays/ColorsPanel.h"
#include "minigames/coloring/overlays/GameplayWidgets.h"
#include "minigames/coloring/services/SaveLoadService.h"
#include "minigames/coloring/services/TextureDrawService.h"
#include "minigames/coloring/tools/InternalAppSettings.h"
#include "minigames/shell/MinigameManager.h"
#include "minigames/shell/SceneBuilding.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Preferences.h"

namespace hw::minigames::coloring {

void GameplayOverlay::Awake() {
    MenuOverlay::Awake();
    if (coloringBookView) {
        coloringBookView->OnCompletePercentUpdated.Add(
            [this](float p) { OnColoringBookCompletePercentUpdate(p); });
        coloringBookView->OnDataSet.Add([this] { OnColoringBookDataSet(); });
    }
    if (brushSizeWidget) {
        // Slider moves arrive here through the widget's event and go on to the draw service as the
        // new brush size.
        brushSizeWidget->OnValueChanged.Add([this](float size) { OnBrushSizeChanged(size); });
        brushSizeWidget->SetSliderMinMax(InternalAppSettings::MinBrushSize,
                                         InternalAppSettings::MaxBrushSize);
    }
}

void GameplayOverlay::DisplayWrong() {
    ReplayAppearance(_wrongPopup);
}

void GameplayOverlay::DisplayWarning() {
    ReplayAppearance(_warningPopup);
    if (colorsPanel) colorsPanel->HighlightHint();
}

bool GameplayOverlay::BookLoaded() const {
    return coloringBookView && coloringBookView->ColoringBookData();
}

void GameplayOverlay::SaveGame() {
    // The percent is a fraction, so 1 means finished. A finished painting is not written, or
    // leaving after the win would bring back the save that the win cleared.
    if (!InternalAppSettings::SaveProgress || !coloringBookView || coloringBookView->CompletePercent() >= 1)
        return;
    // Updates stop before the save, so the painting does not change while it is written.
    coloringBookView->StopColoringBookUpdates();
    SaveLoadService::SaveColoringBook(coloringBookView, true);
}

void GameplayOverlay::SaveAndGoOn() {
    SaveGame();
    // SaveGame stops the view's updates, so input is switched back on for a painting that goes on.
    // A view already being destroyed is left alone. Quit and disable call SaveGame directly, as
    // nothing continues there.
    if (coloringBookView && !coloringBookView->IsBeingDestroyed())
        coloringBookView->EnableCorrectInputHandler();
}

void GameplayOverlay::OnBack() {
    SaveAndGoOn();
}

void GameplayOverlay::OnApplicationPause(bool paused) {
    // Only the start of a pause saves; coming back from it does nothing.
    if (paused && BookLoaded()) SaveAndGoOn();
}

void GameplayOverlay::OnApplicationQuit() {
    if (BookLoaded()) SaveGame();
}

void GameplayOverlay::OnDisable() {
    // Leaving the painting (its scene unloads, or its canvas is switched off).
    if (BookLoaded()) SaveGame();
}

void GameplayOverlay::OnBrushSizeChanged(float size) {
    TextureDrawService::Instance().SetBrushSize(size);
}

void GameplayOverlay::OnColoringBookDataSet() {
    // Lowered for each book, or percent updates after an earlier win would be ignored.
    complete_ = false;
    if (progressBar) progressBar->SetValue(0);
    if (!brushSizeWidget || !coloringBookView) return;
    bool drawing = coloringBookView->ColoringStyle() == ColoringBookView::RegionColoringStyle::FreeDrawing;
    brushSizeWidget->gameObject().SetActive(drawing);
    // Each free-drawing book starts from the default brush size, not from the one last used.
    if (drawing) brushSizeWidget->SetSliderValue(InternalAppSettings::DefaultBrushSize);
}

void GameplayOverlay::OnColoringBookCompletePercentUpdate(float percentValue) {
    if (complete_) return;
    // A game already lost does not turn into a win (a stroke that ends after the time ran out).
    if (const MinigameManager* manager = MinigameManager::Instance(); manager && manager->HasEnded()) return;
    if (progressBar) progressBar->SetValue(percentValue);
    // Nothing short of exactly 1 wins; 0.999 only moves the bar.
    if (percentValue != 1.0f) return;
    // Raised before the win objects are switched on, so a further percent update cannot raise the
    // level again.
    complete_ = true;
    if (_winScreen) _winScreen->SetActive(true);
    if (_winVFX) _winVFX->SetActive(true);
    if (_timer) _timer->SetActive(false);
    if (!_levelKey.empty()) {
        platform::Preferences& prefs = platform::Preferences::Current();
        // A missing key counts as 0, so the first win stores 1.
        prefs.SetInt(_levelKey, prefs.GetInt(_levelKey, 0) + 1);
    }
    SaveLoadService::ClearSavedColoringBook(coloringBookView);
}

}  // namespace hw::minigames::coloring

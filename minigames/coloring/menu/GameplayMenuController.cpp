/*
 * Loads a book into the view in a fixed order and has the view release its assets when the canvas
 * is switched off.
 */
#include "minigames/coloring/menu/GameplayMenuController.h"

#include "minigames/coloring/data/IColoringBookData.h"
#include "minigames/coloring/services/SaveLoadService.h"

namespace hw::minigames::coloring {

void GameplayMenuController::LoadColoringBook(IColoringBookData& coloringBookData,
                                              ColoringBookView::RegionColoringStyle coloringStyle,
                                              bool tryLoadSavedData) {
    // Kept as a bare pointer, which switching the canvas off doesn't clear, so the book must
    // outlive its use here.
    coloringBookData_ = &coloringBookData;
    coloringBookData.InitializeAssets();
    if (!coloringBookView) return;
    coloringBookView->SetColoringStyle(coloringStyle);
    coloringBookView->LoadColoringBook(coloringBookData);
    // Comes last, as saved painting is applied to the book already in the view.
    if (tryLoadSavedData) SaveLoadService::LoadColoringBookFromSavedData(coloringBookView);
}

void GameplayMenuController::SetActive(bool state) {
    MenuController::SetActive(state);
    if (!state && coloringBookView) coloringBookView->ReleaseCurrentColoringBookAssets();
}

}  // namespace hw::minigames::coloring

#pragma once

#include "minigames/coloring/gameplay/ColoringBookView.h"
#include "minigames/coloring/menu/MenuController.h"

namespace hw::minigames::coloring {

class IColoringBookData;

// The gameplay canvas, through which a book is loaded for play.
class GameplayMenuController final : public MenuController {
  public:
    // Authored.
    ColoringBookView* coloringBookView = nullptr;

    // The book set up in the view with the style; with tryLoadSavedData its saved painting comes back.
    void LoadColoringBook(IColoringBookData& coloringBookData,
                          ColoringBookView::RegionColoringStyle coloringStyle, bool tryLoadSavedData);
    // Switched off, the view lets go of the book's assets.
    void SetActive(bool state) override;
    IColoringBookData* ColoringBookData() const { return coloringBookData_; }

  private:
    IColoringBookData* coloringBookData_ = nullptr;
};

}  // namespace hw::minigames::coloring

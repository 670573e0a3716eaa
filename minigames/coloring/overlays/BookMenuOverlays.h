#pragma once

#include "minigames/coloring/gameplay/ColoringBookView.h"
#include "minigames/coloring/menu/MenuController.h"
#include "minigames/coloring/menu/PromptOverlay.h"
#include "platform/engine/Template.h"

namespace hw::platform {
class Button;
class RawImage;
class Text;
class Transform;
}  // namespace hw::platform

namespace hw::minigames::coloring {

class GameplayMenuController;
class IColoringBookData;

// The book menu's first page: its play button opens the list of books. The back key leaves it as it is.
class MainMenuOverlay final : public MenuOverlay {
  public:
    // Authored.
    platform::Button* playButton = nullptr;

    void PlayButtonOnClick();
    void OnBack() override {}

  protected:
    void Awake() override;
};

// The list of the default books, one picture button each.
class SelectColoringBookOverlay final : public MenuOverlay {
  public:
    // Authored.
    platform::Template widgetTemplate;  // a ColoringBookWidget
    platform::Transform* widgetsParent = nullptr;

    void InitWidgets();

  protected:
    void Start() override;
};

// One book of the list: its picture and name; a tap asks for the style to paint it in.
class ColoringBookWidget final : public MenuWidget {
  public:
    // Authored.
    platform::RawImage* graphics = nullptr;
    platform::Text* nameLabel = nullptr;

    void SetData(IColoringBookData& book);
    void OpenBookButtonClick();
    IColoringBookData* Book() const { return coloringBookData_; }
    // Width over height of the picture, for the fitter of `graphics`.
    float AspectRatio() const { return aspectRatio_; }

  protected:
    void Awake() override;

  private:
    platform::Button* button_ = nullptr;
    IColoringBookData* coloringBookData_ = nullptr;
    float aspectRatio_ = 1;
};

// Asks how to paint the chosen book: colour drops (a tap fills a region) or free drawing. Either answer
// closes the prompt and opens the book on the gameplay canvas, with its saved painting.
class ColoringStyleSelectPrompt final : public PromptOverlay {
  public:
    // Authored.
    platform::Button* dropColorButton = nullptr;
    platform::Button* freeDrawingButton = nullptr;
    GameplayMenuController* gameplayMenuController = nullptr;

    void Open() override;
    void SetColoringBookToLoad(IColoringBookData* book) { bookToLoad_ = book; }
    void OnDropColorSelected();
    void OnFreeDrawingSelected();
    void LoadColoringBook(ColoringBookView::RegionColoringStyle style);
    IColoringBookData* BookToLoad() const { return bookToLoad_; }

  protected:
    void Awake() override;

  private:
    IColoringBookData* bookToLoad_ = nullptr;
};

// A prompt with nothing of its own, for a finished book.
class ColoringBookCompletePrompt final : public PromptOverlay {};

}  // namespace hw::minigames::coloring

/*
 * Leads the player from the menu page to a painting. The play button opens the book list, a tap on
 * a book hands that book to the style prompt, and the chosen style loads it through the gameplay
 * controller. Overlays find each other through the menu controller, and a missing one ends the
 * step quietly. Books are passed on as plain pointers, so the book data must outlive the widgets
 * and the prompt.
 */
#include "minigames/coloring/overlays/BookMenuOverlays.h"

#include "minigames/coloring/data/ColoringBookDataBase.h"
#include "minigames/coloring/data/DataHandler.h"
#include "minigames/coloring/menu/GameplayMenuController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace hw::minigames::coloring {

void MainMenuOverlay::Awake() {
    MenuOverlay::Awake();
    if (playButton) playButton->onClick().AddListener([this] { PlayButtonOnClick(); });
}

void MainMenuOverlay::PlayButtonOnClick() {
    if (!menuController_) return;
    if (auto* list = menuController_->GetOverlay<SelectColoringBookOverlay>())
        menuController_->OpenOverlay(list);
}

void SelectColoringBookOverlay::Start() {
    // The overlay's own set-up again, without the default-overlay step.
    MenuOverlay::Awake();
    InitWidgets();
}

// Only adds widgets and removes none, so a second call would list every book twice.
void SelectColoringBookOverlay::InitWidgets() {
    DataHandler* data = DataHandler::Instance();
    if (!data) return;
    for (const auto& book : data->DefaultColoringBooks().ColoringBooks()) {
        platform::GameObject* made = widgetTemplate.Instantiate(widgetsParent ? widgetsParent : &transform());
        if (auto* widget = made ? made->GetComponent<ColoringBookWidget>() : nullptr) {
            widget->SetData(*book);
            made->SetName(book->Name());  // found by its book
        }
    }
}

void ColoringBookWidget::Awake() {
    MenuWidget::Awake();
    button_ = GetComponent<platform::Button>();
    if (button_) button_->onClick().AddListener([this] { OpenBookButtonClick(); });
}

void ColoringBookWidget::SetData(IColoringBookData& book) {
    coloringBookData_ = &book;
    if (nameLabel) nameLabel->SetText(book.Name());
    if (graphics) graphics->SetPicture(book.Texture());
    const auto& picture = book.Texture();
    // A missing or zero-height picture keeps the earlier ratio, 1 at first, and avoids a division
    // by zero. The casts keep the fraction: 300 by 400 gives 0.75, where whole numbers would give
    // 0.
    if (picture && picture->height() > 0)
        aspectRatio_ = static_cast<float>(picture->width()) / static_cast<float>(picture->height());
}

void ColoringBookWidget::OpenBookButtonClick() {
    MenuController* controller = menuOverlay_ ? menuOverlay_->GetMenuController() : nullptr;
    if (!controller || !coloringBookData_) return;
    auto* prompt = controller->GetOverlay<ColoringStyleSelectPrompt>();
    if (!prompt) return;
    // The book goes in before the prompt opens, so both style buttons already have something to
    // load.
    prompt->SetColoringBookToLoad(coloringBookData_);
    controller->OpenOverlay(prompt);
}

void ColoringStyleSelectPrompt::Awake() {
    PromptOverlay::Awake();
    if (dropColorButton) dropColorButton->onClick().AddListener([this] { OnDropColorSelected(); });
    if (freeDrawingButton) freeDrawingButton->onClick().AddListener([this] { OnFreeDrawingSelected(); });
}

void ColoringStyleSelectPrompt::Open() {
    MenuOverlay::Open();
    // Armed at each opening because Answer clears the flag after use; with a reject callback set,
    // the prompt would otherwise stay open.
    CloseOnReject();
}

void ColoringStyleSelectPrompt::OnDropColorSelected() {
    // Reject runs the OnReject callback, which may change the book to load. The local copy carries
    // the tapped book over that call, so the load below gets the right one.
    IColoringBookData* book = bookToLoad_;
    Reject();
    bookToLoad_ = book;
    LoadColoringBook(ColoringBookView::RegionColoringStyle::CircleFillAnimation);
}

void ColoringStyleSelectPrompt::OnFreeDrawingSelected() {
    IColoringBookData* book = bookToLoad_;
    Reject();
    bookToLoad_ = book;
    LoadColoringBook(ColoringBookView::RegionColoringStyle::FreeDrawing);
}

void ColoringStyleSelectPrompt::LoadColoringBook(ColoringBookView::RegionColoringStyle style) {
    if (!bookToLoad_ || !gameplayMenuController) return;
    gameplayMenuController->SetActive(true);
    gameplayMenuController->LoadColoringBook(*bookToLoad_, style, true);
}

}  // namespace hw::minigames::coloring

#pragma once

namespace hw::ui {
class GameScreen;
class PopupManager;
}  // namespace hw::ui

namespace hw::work {

// The work popup, hidden under the popup canvas among the manager's popups: the person's career, then the
// quiz row and one row per task of the set (text, state, start or claim).
void BuildWorkPopup(ui::PopupManager& manager);

// The HUD's work button, on the game screen's left edge.
void BuildWorkButton(ui::GameScreen& gameScreen);

}  // namespace hw::work

#pragma once

namespace hw::ui {
class GameScreen;
class PopupManager;
}  // namespace hw::ui

namespace hw::progression {

// The HUD's calendar button on the game screen's right edge.
void BuildDailyLoginButton(ui::GameScreen& gameScreen);
// The calendar popup, hidden under the popup canvas among the manager's popups: six days in two rows of
// three, the last day wide beneath them, and the claim or the time to the next day.
void BuildDailyLoginPopup(ui::PopupManager& manager);

}  // namespace hw::progression

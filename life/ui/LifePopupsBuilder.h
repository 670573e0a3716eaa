#pragma once

namespace hw::ui {
class PopupManager;
}

namespace hw::life {

// The family's scene popups, built hidden under the popup canvas and added to the manager's popups.

// The word before an interstitial advert, and the way on.
void BuildGameIntersPopup(ui::PopupManager& manager);

// The end of a family: no corner close, only the start of a new game.
void BuildLosePopup(ui::PopupManager& manager);

// The person info popup: the controlled person's records and stats, and the other members' rows.
void BuildSelectPersonPopup(ui::PopupManager& manager);

}  // namespace hw::life

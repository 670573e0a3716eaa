#pragma once

namespace hw::ui {
class PopupManager;
}

namespace hw::hud {

// The HUD's scene popups, built hidden under the popup canvas and added to the manager's popups.

// The first word on ad-skip tickets: what they are, and OK.
void BuildAdsSkipTicketsTutorialPopup(ui::PopupManager& manager);

// The seasonal-event popup of the deep links: seven themed backgrounds, one shown at a time.
void BuildDeeplinkPopup(ui::PopupManager& manager);

// The settings: the sound, music and haptics switches and the language row.
void BuildSettingsPopup(ui::PopupManager& manager);

// The welcome of a house the family moves into; one header and text serve every house for now.
void BuildStartNewGamePopup(ui::PopupManager& manager);

// The name of a new person: the field prefilled with a random name, a button for another, and OK.
void BuildSelectNamePopup(ui::PopupManager& manager);

// The gender choice: the two sides, each a fading group around its button.
void BuildSelectGenderPopup(ui::PopupManager& manager);

// A person's sheet, with its portrait and close button.
void BuildPersonDataPopup(ui::PopupManager& manager);

}  // namespace hw::hud

#pragma once

namespace hw::ui {

class PopupManager;

// The scene popups every subsystem shows through, built hidden under the popup canvas and added to the
// manager's popups.

// The skip of a running timer: the time left, its hard-currency price and, for cheap skips, a video.
void BuildTimerSkipPopup(PopupManager& manager);

// A yes/no question: the header and the text above the two answers; a tap beside the body answers no.
void BuildConfirmPopup(PopupManager& manager);

// The work career explained, with its close button: the first-time sequence's last step.
void BuildTutorialWorkPopup(PopupManager& manager);

}  // namespace hw::ui

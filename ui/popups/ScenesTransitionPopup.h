#pragma once

#include "ui/popups/BasePopup.h"

namespace hw::ui {

class PopupManager;

// The full-screen cover of a trip between scenes. It shows and hides itself and never enters the popup
// stack, so it does not count as an active popup.
class ScenesTransitionPopup : public BasePopup {};

// The cover over every other popup of the manager: a dark screen that fades in and out, hidden, taking
// every tap while it shows. Named "ScenesTransitionPopup".
ScenesTransitionPopup& BuildScenesTransitionPopup(PopupManager& manager);

}  // namespace hw::ui

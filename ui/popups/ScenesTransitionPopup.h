#pragma once

#include "ui/popups/BasePopup.h"

namespace hw::ui {

// The full-screen cover of a trip between scenes. It shows and hides itself and never enters the popup
// stack, so it does not count as an active popup.
class ScenesTransitionPopup : public BasePopup {};

}  // namespace hw::ui

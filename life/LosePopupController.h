#pragma once

#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupController.h"

namespace hw::life {

// The controller of the lose popup (703), bound globally and by the house scene.
class LosePopupController : public ui::PopupController<ui::BasePopup> {};

}  // namespace hw::life

#pragma once

#include "core/popups/PopupController.h"
#include "ui/popups/BasePopup.h"

namespace hw::life {

// The controller of the lose popup (703), bound globally and by the house scene.
class LosePopupController : public core::PopupController<ui::BasePopup> {};

}  // namespace hw::life

#pragma once

#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupController.h"

namespace hw::house {

// The controller of the room-object upgrade popup (704), bound while the house scene is loaded. The
// upgrade flow that shows the popup is not played yet, so it has nothing to drive.
class UpgradeRoomPopupController : public ui::PopupController<ui::BasePopup> {};

}  // namespace hw::house

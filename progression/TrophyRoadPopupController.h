#pragma once

#include "progression/TrophyRoadPopup.h"
#include "ui/popups/PopupController.h"

namespace hw::progression {

// The controller of the trophy-road popup (302), bound while the house scene is loaded. The popup's
// flows are not played yet, so it has nothing to drive.
class TrophyRoadPopupController : public ui::PopupController<TrophyRoadPopup> {};

}  // namespace hw::progression

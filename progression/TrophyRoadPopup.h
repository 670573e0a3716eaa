#pragma once

#include "ui/popups/BasePopup.h"

namespace hw::progression {

// The trophy-road popup, shown through the popup service.
class TrophyRoadPopup : public ui::BasePopup {};

}  // namespace hw::progression

#pragma once

#include "ui/views/BadgeButtonView.h"

namespace hw::hud {

// The HUD's goals button, with the count of achievements and daily goals ready to claim.
class GoalsButtonView : public ui::BadgeButtonView {};

}  // namespace hw::hud

#pragma once

#include "ui/views/BadgeButtonView.h"

namespace hw::work {

// The HUD's locations button, with the count of left houses whose rent is ready.
class LocationsButtonView : public ui::BadgeButtonView {};

}  // namespace hw::work

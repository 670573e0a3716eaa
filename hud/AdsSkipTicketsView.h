#pragma once

#include "ui/views/BaseView.h"

namespace hw::hud {

// The advert-skip tickets widget of the HUD.
class AdsSkipTicketsView : public ui::BaseView {};

}  // namespace hw::hud

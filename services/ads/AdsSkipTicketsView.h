#pragma once

#include "ui/views/BaseView.h"

namespace hw::services {

// The advert-skip tickets widget of the HUD.
class AdsSkipTicketsView : public ui::BaseView {};

}  // namespace hw::services

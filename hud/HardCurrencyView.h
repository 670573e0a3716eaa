#pragma once

#include "ui/views/BaseView.h"

namespace hw::hud {

// The hard-currency widget of the HUD.
class HardCurrencyView : public ui::BaseView {};

}  // namespace hw::hud

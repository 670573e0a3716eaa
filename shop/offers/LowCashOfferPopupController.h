#pragma once

#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupController.h"

namespace hw::shop {

// The controller of the low-cash offer popup (601), bound globally.
class LowCashOfferPopupController : public ui::PopupController<ui::BasePopup> {};

}  // namespace hw::shop

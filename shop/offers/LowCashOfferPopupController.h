#pragma once

#include "core/popups/PopupController.h"
#include "ui/popups/BasePopup.h"

namespace hw::shop {

// The controller of the low-cash offer popup (601), bound globally.
class LowCashOfferPopupController : public core::PopupController<ui::BasePopup> {};

}  // namespace hw::shop

#pragma once

#include "ui/popups/BasePopup.h"

namespace hw::shop {

// The low-cash offer popup (601), shown through the popup service.
class LowCashOfferPopup : public ui::BasePopup {};

}  // namespace hw::shop

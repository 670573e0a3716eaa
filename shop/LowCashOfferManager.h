#pragma once

#include "core/IdleController.h"

namespace hw::shop {

// The low-cash offer and its cooldown. Set up with the other global controllers; its own behaviour arrives
// with its subsystem.
class LowCashOfferManager : public core::IdleController {
  public:
    // Shows the offer to a player short of money, when its rules allow; true when it was shown. Until the
    // offer exists nothing is shown.
    bool TryShowOffer() { return false; }
};

}  // namespace hw::shop

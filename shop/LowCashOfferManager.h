#pragma once

#include "core/IdleController.h"

namespace hw::shop {

// The low-cash offer and its cooldown. Set up with the other global controllers; its own behaviour arrives
// with its subsystem.
class LowCashOfferManager : public core::IdleController {};

}  // namespace hw::shop

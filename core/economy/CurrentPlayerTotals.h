#pragma once

#include "services/analytics/PlayerTotals.h"

namespace hw::core {

// The balance of the money controller and the total play time, as they are now (0 for what is absent).
services::PlayerTotals CurrentPlayerTotals();

}  // namespace hw::core

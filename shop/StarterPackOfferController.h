#pragma once

#include "core/IdleController.h"

namespace hw::shop {

// The three-day starter pack and its timers.
class StarterPackOfferController : public core::IdleController {};

}  // namespace hw::shop

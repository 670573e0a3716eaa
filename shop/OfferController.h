#pragma once

#include "core/IdleController.h"

namespace hw::shop {

// The offers' state, announced to the HUD.
class OfferController : public core::IdleController {};

}  // namespace hw::shop

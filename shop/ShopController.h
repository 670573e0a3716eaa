#pragma once

#include "core/IdleController.h"

namespace hw::shop {

// The shop's state and its one-second tick.
class ShopController : public core::IdleController {};

}  // namespace hw::shop

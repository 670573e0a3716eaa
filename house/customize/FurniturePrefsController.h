#pragma once

#include "core/IdleController.h"

namespace hw::house {

// The furniture equipped in each room. Set up with the other global controllers; its own behaviour arrives
// with its subsystem.
class FurniturePrefsController : public core::IdleController {};

}  // namespace hw::house

#pragma once

#include "core/IdleController.h"

namespace hw::people {

// The bought clothes ("BoughtClothes"). Set up with the other global controllers; its own behaviour arrives
// with its subsystem.
class AvailableClothContainer : public core::IdleController {};

}  // namespace hw::people

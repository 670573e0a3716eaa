#pragma once

#include "core/IdleController.h"

namespace hw::work {

// The daily cap on work videos. Set up with the other global controllers; its own behaviour arrives with its
// subsystem.
class WorkRvController : public core::IdleController {};

}  // namespace hw::work

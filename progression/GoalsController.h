#pragma once

#include "core/IdleController.h"

namespace hw::progression {

// Story goals, achievements and daily goals.
class GoalsController : public core::IdleController {};

}  // namespace hw::progression

#pragma once

#include "core/IdleController.h"

namespace hw::life {

// The rooms' fill lights, following the day clock.
class AdditionalLightManager : public core::IdleController {};

}  // namespace hw::life

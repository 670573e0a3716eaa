#pragma once

#include "core/IdleController.h"

namespace hw::core {

// The background music and its switch ("IsMusicEnabled").
class MusicManager : public core::IdleController {};

}  // namespace hw::core

#pragma once

#include <memory>

#include "core/time/CheatTimeProvider.h"

namespace hw::core {

// Where timers and features get the game clock: always the debug-capable one, so every reader sees the
// same time.
class TimeProviderRegistry {
  public:
    static std::shared_ptr<ITimeProvider> Provider() { return CheatTimeProvider::Instance(); }
};

}  // namespace hw::core

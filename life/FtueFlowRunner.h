#pragma once

#include "platform/runtime/Preferences.h"

namespace hw::life {

// The first-time sequence of the first house. Until the sequence runs here, only its saved step is read.
class FtueFlowRunner {
  public:
    static constexpr const char* kStepKey = "FTUETutorialIndex";

    // Room buying opens once the sequence has passed step 7.
    static bool IsBuyRoomUnlocked() { return platform::Preferences::Current().GetInt(kStepKey, 0) > 7; }
};

}  // namespace hw::life

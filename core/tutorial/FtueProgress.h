#pragma once

#include "platform/runtime/Preferences.h"

namespace hw::core {

// How far the first-time sequence of the first house got: the number of finished steps, saved as
// "FTUETutorialIndex".
struct FtueProgress {
    static constexpr const char* kStepKey = "FTUETutorialIndex";
    // The room-unlock step's index; room buying opens once it is finished.
    static constexpr int kRoomUnlockStep = 7;

    static int SavedIndex() { return platform::Preferences::Current().GetInt(kStepKey, 0); }
    static bool IsBuyRoomUnlocked() { return SavedIndex() > kRoomUnlockStep; }
};

}  // namespace hw::core

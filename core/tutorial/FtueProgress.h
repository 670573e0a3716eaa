#pragma once

#include "core/progression/ITrophyRoadFeatureCatalog.h"
#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "platform/runtime/Preferences.h"

namespace hw::core {

// How far the first-time sequence of the first house got: the number of finished steps, saved as
// "FTUETutorialIndex".
struct FtueProgress {
    static constexpr const char* kStepKey = "FTUETutorialIndex";
    // The room-unlock step's index; room buying opens once it is finished.
    static constexpr int kRoomUnlockStep = 7;

    static int SavedIndex() { return platform::Preferences::Current().GetInt(kStepKey, 0); }
    // Room buying opens once the room-unlock step is finished, and also when the sequence ends early: an
    // unlocked work career ends it at whatever index it stood, and the house must not stay without rooms
    // to buy then.
    static bool IsBuyRoomUnlocked() { return SavedIndex() > kRoomUnlockStep || IsEndedByWorkCareer(); }
    static bool IsEndedByWorkCareer() {
        const ITrophyRoadFeatureCatalog* catalog = ITrophyRoadFeatureCatalog::Current();
        return catalog && catalog->IsFeatureUnlocked(TrophyRoadUnlockFeatureType::WorkCareer);
    }
};

}  // namespace hw::core

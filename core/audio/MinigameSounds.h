/*
 * Groups the mini-game's sound entries into one authored asset. An entry left out of the data
 * keeps SoundData's defaults, volume 1 and no loop.
 */
#pragma once

#include "core/audio/SoundData.h"
#include "platform/engine/ScriptableSingleton.h"

namespace hw::core {

// The sounds of the mini-game scene.
struct MinigameSounds : platform::ScriptableSingleton<MinigameSounds> {
    static constexpr const char* kAssetPath = "MinigameSounds";

    SoundData LevelComplete;
    SoundData StageComplete;
    SoundData LevelFail;
    SoundData Select1;
    SoundData Select2;
    SoundData CorrectMatch;
    SoundData IncorrectMatch;
    SoundData Bump1;
    SoundData Bump2;
    SoundData ShowHint;
};
// A new sound has to be added to this list as well as to the struct.
HW_JSON_RECORD(MinigameSounds, LevelComplete, StageComplete, LevelFail, Select1, Select2, CorrectMatch,
               IncorrectMatch, Bump1, Bump2, ShowHint)

}  // namespace hw::core

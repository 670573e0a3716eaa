#pragma once

#include <string>

#include "platform/engine/Audio.h"
#include "platform/runtime/Json.h"

namespace hw::core {

// A playable sound entry. `clip` is the clip's resource name ("Sounds/ButtonClick"); empty means no clip.
struct SoundData {
    std::string clip;
    float volume = 1;
    bool loop = false;

    // The clip object, or null when the entry names none.
    platform::AudioClipPtr Clip() const { return platform::AudioClips::Load(clip); }
};
HW_JSON_RECORD(SoundData, clip, volume, loop)

}  // namespace hw::core

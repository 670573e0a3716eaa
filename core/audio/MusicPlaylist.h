#pragma once

#include <vector>

#include "core/audio/MainMusicSequence.h"
#include "core/audio/SoundData.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::core {

// The authored music: the playlist's tracks and the rain loop.
struct MusicPlaylist : platform::ScriptableSingleton<MusicPlaylist> {
    static constexpr const char* kAssetPath = "MusicPlaylist";

    std::vector<SoundDataByName> soundsData;
    SoundData rain;
};
HW_JSON_RECORD(MusicPlaylist, soundsData, rain)

}  // namespace hw::core

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Audio.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Task.h"

namespace hw::platform {
class SeededRandom;
class Tween;
}  // namespace hw::platform

namespace hw::core {

// A playlist row: a track's resource name under "Music/" and the volume it plays at.
struct SoundDataByName {
    std::string clipName;
    float volume = 1;
};
HW_JSON_RECORD(SoundDataByName, clipName, volume)

// The endless music playlist: random tracks, each faded in from silence and out again before it ends.
// Tracks are loaded once by name and kept for the whole process.
class MainMusicSequence : public platform::Component {
  public:
    static constexpr float FadeDuration = 1.0f;
    static constexpr const char* kMusicFolder = "Music/";
    static constexpr std::uint64_t kPlaylistSeed = 0x6d75736963;

    MainMusicSequence() = default;
    ~MainMusicSequence() override;

    // Authored.
    platform::AudioSource* audioSource = nullptr;
    std::vector<SoundDataByName> soundsData;

    // The first call starts the playlist; later ones resume the paused track and its fade.
    void Play();
    // Pauses the track and its fade; the playlist's clock runs on.
    void Stop();
    bool IsActive() const { return isActive_; }

    // Tests: forget the loaded tracks.
    static void ClearCacheForTests() { CachedClips().clear(); }

  private:
    static std::map<std::string, platform::AudioClipPtr, std::less<>>& CachedClips();
    static platform::SeededRandom& PlaylistRandom();
    static platform::Task<> Playlist(platform::WeakRef<MainMusicSequence> self);
    // Replaces a fade still running on the source.
    std::shared_ptr<platform::Tween> FadeVolume(float from, float to);

    bool isFirstPlay_ = true;
    bool isActive_ = false;
    std::shared_ptr<platform::Tween> fade_;
};

}  // namespace hw::core

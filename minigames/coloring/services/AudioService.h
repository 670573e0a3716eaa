#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace hw::platform {
class AudioMixer;
class AudioSource;
}  // namespace hw::platform

namespace hw::minigames::coloring {

// How long a sound is known to play after its last accepted start.
struct CachedAudioData {
    float duration = 0;
    float durationLeft = 0;
    float progress() const { return duration > 0 ? (duration - durationLeft) / duration : 1.0f; }
    void ResetDuration() { durationLeft = duration; }
};

// The coloring book's named interface sounds; the same sound does not start again before more than
// its repeat threshold of it has played. The first one placed stays for the process.
class AudioService final : public platform::Component {
  public:
    static AudioService* Instance() { return instance_; }

    // Authored.
    std::shared_ptr<platform::AudioMixer> mixer;

    void PlaySfx(const std::string& name, platform::AudioSource* source, float volume, int clipIndex = -1);
    void PlaySfx(const std::string& name, float volume, int clipIndex = -1);
    // 1 full, 0 at -80 dB on the mixer's "MasterVolume".
    static void SetMasterVolume(float value);
    platform::AudioSource* Source() const { return audioSource_; }
    const std::map<std::string, CachedAudioData>& CurrentlyPlayed() const { return currentlyPlayed_; }

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    static inline AudioService* instance_ = nullptr;
    platform::AudioSource* audioSource_ = nullptr;
    std::map<std::string, CachedAudioData> currentlyPlayed_;
    std::deque<std::string> toRemove_;
};

}  // namespace hw::minigames::coloring

#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace hw::platform {
class AudioSource;
class Transform;
}  // namespace hw::platform

namespace hw::core {

class MainMusicSequence;
struct MusicPlaylist;

// The background music and the rain loop, with the saved music switch ("IsMusicEnabled": 1 is on, a
// missing key reads as on, any other value as off). Independent of the sound-effects switch.
class MusicManager : public platform::Component {
  public:
    static constexpr const char* kMusicEnabledKey = "IsMusicEnabled";
    static constexpr float kRainFadeInSeconds = 2.0f;
    static constexpr float kRainFadeOutSeconds = 1.0f;

    MusicManager() = default;
    ~MusicManager() override;

    static MusicManager* Instance() { return instance_; }
    // The manager as the game has it: the playlist on one source and the rain loop on another.
    static MusicManager& Create(platform::Transform& parent, const MusicPlaylist& playlist);

    // Authored.
    MainMusicSequence* mainSequence = nullptr;
    platform::AudioSource* rainSource = nullptr;

    // Reads the switch and applies it.
    void Setup();
    void Dispose() {}

    bool IsMusicEnabled() const { return isMusicEnabled_; }
    // Stores a changed value and applies it; the same value does nothing.
    void ChangeMusicEnable(bool isEnabled);
    // Rain fades in over 2 s while music is on; otherwise (or when it stops) the loop fades out over 1 s.
    void SetRainActivity(bool isActive);
    void TryPlayMusic();

    // The playlist is on (its track may be between two tracks).
    bool IsMusicPlaying() const;
    bool IsRainPlaying() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static inline MusicManager* instance_ = nullptr;

    bool isMusicEnabled_ = true;
    bool isRainActive_ = false;
};

}  // namespace hw::core

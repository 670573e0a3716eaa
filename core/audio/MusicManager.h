#pragma once

namespace hw::core {

// The background music and the rain loop, with the saved music switch ("IsMusicEnabled": 1 is on, a
// missing key reads as on, any other value as off). Independent of the sound-effects switch. The playlist
// itself is not played yet (the game ships no tracks), so the switch decides what would be heard: the
// playlist while music is on, and the rain loop while music is on and it rains.
class MusicManager {
  public:
    static constexpr const char* kMusicEnabledKey = "IsMusicEnabled";

    MusicManager() { instance_ = this; }
    ~MusicManager() {
        if (instance_ == this) instance_ = nullptr;
    }
    MusicManager(const MusicManager&) = delete;
    MusicManager& operator=(const MusicManager&) = delete;

    static MusicManager* Instance() { return instance_; }

    // Reads the switch and applies it.
    void Setup();
    void Dispose() {}

    bool IsMusicEnabled() const { return isMusicEnabled_; }
    // Stores a changed value and applies it; the same value does nothing.
    void ChangeMusicEnable(bool isEnabled);
    void SetRainActivity(bool isActive);
    void TryPlayMusic();

    bool IsMusicPlaying() const { return isMusicPlaying_; }
    bool IsRainPlaying() const { return isRainPlaying_; }

  private:
    static inline MusicManager* instance_ = nullptr;

    bool isMusicEnabled_ = true;
    bool isRainActive_ = false;
    bool isMusicPlaying_ = false;
    bool isRainPlaying_ = false;
};

}  // namespace hw::core

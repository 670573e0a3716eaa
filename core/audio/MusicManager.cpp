#include "core/audio/MusicManager.h"

#include "platform/runtime/Preferences.h"

namespace hw::core {

void MusicManager::Setup() {
    isMusicEnabled_ = platform::Preferences::Current().GetInt(kMusicEnabledKey, 1) == 1;
    TryPlayMusic();
}

void MusicManager::ChangeMusicEnable(bool isEnabled) {
    if (isEnabled == isMusicEnabled_) return;
    isMusicEnabled_ = isEnabled;
    platform::Preferences::Current().SetInt(kMusicEnabledKey, isEnabled ? 1 : 0);
    TryPlayMusic();
}

void MusicManager::SetRainActivity(bool isActive) {
    isRainActive_ = isActive;
    isRainPlaying_ = isMusicEnabled_ && isRainActive_;
}

void MusicManager::TryPlayMusic() {
    isMusicPlaying_ = isMusicEnabled_;
    isRainPlaying_ = isMusicEnabled_ && isRainActive_;
}

}  // namespace hw::core

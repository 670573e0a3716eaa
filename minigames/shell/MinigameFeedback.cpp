/*
 * Passes haptics and sounds to the global managers, looked up anew on each call, so a request
 * without its manager is dropped.
 */
#include "minigames/shell/MinigameFeedback.h"

#include "core/audio/SoundsManager.h"
#include "core/feedback/HapticManager.h"

namespace hw::minigames {

void MinigameFeedback::Haptic(core::HapticTypes type) {
    if (core::HapticManager* haptics = core::HapticManager::Instance()) haptics->PlayHaptic(type);
}

// The member pointer names a field, which is read from the MinigameSounds instance at the call.
void MinigameFeedback::Sound(core::SoundData core::MinigameSounds::*entry) {
    Sound(core::MinigameSounds::Instance().*entry);
}

void MinigameFeedback::Sound(const core::SoundData& sound) {
    if (core::SoundsManager* sounds = core::SoundsManager::Instance()) sounds->PlaySound(sound);
}

}  // namespace hw::minigames

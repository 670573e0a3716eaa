#pragma once

#include "core/audio/MinigameSounds.h"
#include "core/feedback/HapticTypes.h"

namespace hw::minigames {

// The haptics and sounds of the mini-games, through the global managers (nothing plays without them).
namespace MinigameFeedback {

void Haptic(core::HapticTypes type);
// One of the scene's ten sounds.
void Sound(core::SoundData core::MinigameSounds::*entry);
void Sound(const core::SoundData& sound);

}  // namespace MinigameFeedback
}  // namespace hw::minigames

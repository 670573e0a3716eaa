/*
 * Plays the click sound and the selection haptic independently, so a null service leaves out only
 * its own half.
 */
#include "hud/PopupClickFeedback.h"

#include "core/audio/SoundContainer.h"
#include "core/audio/SoundsManager.h"
#include "core/feedback/HapticManager.h"

namespace hw::hud {

void PlayPopupClickFeedback(core::SoundsManager* sounds, core::HapticManager* haptics) {
    if (sounds) (void)sounds->PlaySound(core::SoundContainer::Instance().ButtonClick);
    if (haptics) haptics->PlayHaptic(core::HapticTypes::Selection);
}

}  // namespace hw::hud

#pragma once

namespace hw::core {
class HapticManager;
class SoundsManager;
}  // namespace hw::core

namespace hw::hud {

// The click sound and the selection haptic the people popups give on their buttons (no scale punch, no
// click gate); either service may be missing.
void PlayPopupClickFeedback(core::SoundsManager* sounds, core::HapticManager* haptics);

}  // namespace hw::hud

#pragma once

#include "core/feedback/HapticTypes.h"

namespace hw::core {

// Plays vibration patterns by kind and holds the saved haptics switch.
class HapticManager {
  public:
    static constexpr const char* kHapticEnabledKey = "IsHapticEnabled";
    // What the device plays for a kind it has no pattern for.
    static constexpr long kDefaultVibrationMilliseconds = 400;

    HapticManager();
    ~HapticManager();
    HapticManager(const HapticManager&) = delete;
    HapticManager& operator=(const HapticManager&) = delete;

    static HapticManager* Instance() { return instance_; }

    void Setup();
    bool IsHapticEnabled() const { return isHapticEnabled_; }

    void PlayHaptic(HapticTypes hapticTypes);
    void ChangeHapticEnable(bool isEnabled);

  private:
    static inline HapticManager* instance_ = nullptr;

    bool isHapticEnabled_ = false;
};

}  // namespace hw::core

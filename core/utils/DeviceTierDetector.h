#pragma once

#include "core/utils/DeviceTier.h"

namespace hw::core {

// The process-wide device tier, classified once at start-up from the system memory.
class DeviceTierDetector {
  public:
    // UltraLow until Detect runs.
    static DeviceTier CurrentTier() { return current_; }
    // The debug tools change the tier after detection.
    static void SetCurrentTier(DeviceTier tier) { current_ = tier; }

    static void Detect();
    // A memory size that is not reported (0 or below) counts as a mid-range phone.
    static DeviceTier TierForMemory(int systemMemoryMb);

  private:
    static inline DeviceTier current_ = DeviceTier::UltraLow;
};

}  // namespace hw::core

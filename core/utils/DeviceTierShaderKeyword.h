#pragma once

#include "core/utils/DeviceTier.h"

namespace hw::core {

// The global shader keyword that switches scenery shaders to their cheap paths on the two lowest tiers.
// Applied by the tier set-up of the start-up sequence right after detection.
class DeviceTierShaderKeyword {
  public:
    static constexpr const char* kKeyword = "HARDWARE_TIER_LOW";

    static bool IsLowTier(DeviceTier tier) { return tier == DeviceTier::UltraLow || tier == DeviceTier::Low; }
    static void Apply(DeviceTier tier);
};

}  // namespace hw::core

#pragma once

#include "platform/runtime/EntryPoints.h"

namespace hw::game {

// The start-up sequence of the outside services, beside the global start-up (nothing waits for it). Its
// first step classifies the device and applies the tier before any scene reads it.
class SdkInit final : public platform::IInitializable {
  public:
    void Initialize() override;

    // Applies the current tier: the low-tier shader keyword on the two lowest tiers. The engine stand-in
    // has no frame-rate, quality-level or screen-sleep settings, so the rest of the tier has nothing to set.
    static void SetupDeviceTier();
};

}  // namespace hw::game

#pragma once

#include <utility>

#include "core/utils/DeviceTier.h"
#include "platform/engine/ScriptableSingleton.h"
#include "ui/camera/FreeCameraSettings.h"

namespace hw::ui {

// The free camera's settings per device tier; Medium and High phones share the high set.
struct FreeCameraSettingsByTier : platform::ScriptableSingleton<FreeCameraSettingsByTier> {
    static constexpr const char* kAssetPath = "FreeCameraSettingsByTier";

    FreeCameraSettings ultraLow;
    FreeCameraSettings low;
    FreeCameraSettings high;

    // Writable for the developer panel's camera tuner, whose edits the camera reads at once.
    FreeCameraSettings& ResolveForTier(core::DeviceTier tier) {
        return const_cast<FreeCameraSettings&>(std::as_const(*this).ResolveForTier(tier));
    }
    const FreeCameraSettings& ResolveForTier(core::DeviceTier tier) const {
        switch (tier) {
            case core::DeviceTier::UltraLow:
                return ultraLow;
            case core::DeviceTier::Low:
                return low;
            default:
                return high;
        }
    }
};
HW_JSON_RECORD(FreeCameraSettingsByTier, ultraLow, low, high)

}  // namespace hw::ui

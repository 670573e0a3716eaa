/*
 * Maps reported memory to a tier by descending thresholds, then stores the result for CurrentTier
 * and logs it by name.
 */
#include "core/utils/DeviceTierDetector.h"

#include <string>

#include "platform/runtime/Log.h"
#include "platform/sdk/DeviceInfo.h"

namespace hw::core {

std::string_view DeviceTierName(DeviceTier tier) {
    switch (tier) {
        case DeviceTier::UltraLow:
            return "UltraLow";
        case DeviceTier::Low:
            return "Low";
        case DeviceTier::Medium:
            return "Medium";
        case DeviceTier::High:
            return "High";
    }
    // Reached only by a value outside the enumerators.
    return "Unknown";
}

DeviceTier DeviceTierDetector::TierForMemory(int systemMemoryMb) {
    if (systemMemoryMb <= 0) return DeviceTier::Medium;
    // Bounds are inclusive and tested from the highest down: 6000 fails 7000 but passes 5200,
    // giving Medium; 3499 falls through to UltraLow.
    if (systemMemoryMb >= 7000) return DeviceTier::High;
    if (systemMemoryMb >= 5200) return DeviceTier::Medium;
    if (systemMemoryMb >= 3500) return DeviceTier::Low;
    return DeviceTier::UltraLow;
}

void DeviceTierDetector::Detect() {
    current_ = TierForMemory(platform::DeviceInfo::Instance().SystemMemorySizeMb());
    platform::Log::Info("[DeviceTier] Tier detected: " + std::string(DeviceTierName(current_)));
}

}  // namespace hw::core

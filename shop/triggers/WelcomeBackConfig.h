#pragma once

#include <optional>
#include <vector>

#include "core/economy/StatItemData.h"
#include "core/time/BetterTimeSpan.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::shop {

// One absence tier: from `duration` away on, its rewards (granted in order).
struct WelcomeBackTier {
    core::BetterTimeSpan duration;
    std::vector<core::StatItemData> rewards;
};
HW_JSON_RECORD(WelcomeBackTier, duration, rewards)

// The welcome-back tiers (content/settings/WelcomeBackConfig.json).
struct WelcomeBackConfig : platform::ScriptableSingleton<WelcomeBackConfig> {
    static constexpr const char* kAssetPath = "WelcomeBackConfig";

    std::vector<WelcomeBackTier> tiers;

    // The longest tier the absence has reached, or none (none for an absence below zero).
    std::optional<WelcomeBackTier> GetBestTier(platform::TimeSpan timeAbsent) const;
};
HW_JSON_RECORD(WelcomeBackConfig, tiers)

}  // namespace hw::shop

/*
 * Picks the reward tier for an absence, whatever order the tiers are listed in.
 */
#include "shop/triggers/WelcomeBackConfig.h"

#include <algorithm>

namespace hw::shop {

std::optional<WelcomeBackTier> WelcomeBackConfig::GetBestTier(platform::TimeSpan timeAbsent) const {
    const WelcomeBackTier* best = nullptr;
    for (const WelcomeBackTier& tier : tiers) {
        const double seconds = tier.duration.TimeSpan().TotalSeconds();
        // With tiers of 1, 3 and 7 days, 4 days away gives the 3-day tier; of equal tiers the
        // first wins.
        if (seconds > timeAbsent.TotalSeconds()) continue;
        if (!best || seconds > best->duration.TimeSpan().TotalSeconds()) best = &tier;
    }
    if (!best) return std::nullopt;
    return *best;
}

}  // namespace hw::shop

/*
 * Counts watched videos per placement in the player's preferences. The class holds no state of its
 * own: each call builds the placement's key and works on the stored number, so separate instances
 * share the same counts.
 */
#include "services/ads/MultiRewardVideoHandler.h"

#include "platform/engine/Math.h"
#include "platform/runtime/Preferences.h"

namespace hw::services {

// The placement "chest" gives the key "chest_wcount". Changing the suffix would leave stored
// counts unread.
std::string MultiRewardVideoHandler::KeyFor(std::string_view placement) {
    std::string key(placement);
    key += kCountSuffix;
    return key;
}

std::int32_t MultiRewardVideoHandler::GetWatchedCount(std::string_view placement) const {
    if (placement.empty()) return 0;
    return platform::Preferences::Current().GetInt(KeyFor(placement), 0);
}

std::int32_t MultiRewardVideoHandler::RegisterWatch(std::string_view placement) {
    if (placement.empty()) return 0;
    platform::Preferences& prefs = platform::Preferences::Current();
    const std::string key = KeyFor(placement);
    // A placement with no entry starts from 0, so its first watch returns 1. The saturating add
    // keeps a count at the integer limit from wrapping to a negative.
    const std::int32_t count = platform::SaturatingAdd(prefs.GetInt(key, 0), 1);
    prefs.SetInt(key, count);
    prefs.Save();
    return count;
}

void MultiRewardVideoHandler::ResetProgress(std::string_view placement) {
    if (placement.empty()) return;
    platform::Preferences::Current().DeleteKey(KeyFor(placement));
}

}  // namespace hw::services

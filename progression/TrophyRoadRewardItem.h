#pragma once

#include <cstdint>

#include "platform/runtime/Json.h"
#include "progression/TrophyRoadUnlockFeatureType.h"

namespace hw::progression {

// One point of the trophy road: the score at which it is reached and the features of its two tiers.
// The payloads (furniture, clothes, money) come with the trophy road itself.
struct TrophyRoadRewardItem {
    std::int32_t scoreCountToUnlock = 0;
    TrophyRoadUnlockFeatureType unlockFeatureType{};
    TrophyRoadUnlockFeatureType PremiumUnlockFeatureType{};

    TrophyRoadUnlockFeatureType GetFeatureType(bool isPremium) const {
        return isPremium ? PremiumUnlockFeatureType : unlockFeatureType;
    }
};
HW_JSON_RECORD(TrophyRoadRewardItem, scoreCountToUnlock, unlockFeatureType, PremiumUnlockFeatureType)

}  // namespace hw::progression

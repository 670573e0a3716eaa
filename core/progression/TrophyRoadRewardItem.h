#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/WorkType.h"
#include "core/progression/TrophyRoadGoalType.h"
#include "core/progression/TrophyRoadMilestoneDetailsData.h"
#include "core/progression/TrophyRoadRewardTier.h"
#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "platform/runtime/Json.h"

namespace hw::core {

// One point of the trophy road: reached when the trophy score is at least scoreCountToUnlock; a free and
// a premium tier, each with at most one payload.
struct TrophyRoadRewardItem {
    std::string Name;  // editor label
    std::int32_t scoreCountToUnlock = 0;
    TrophyRoadGoalType goalType = TrophyRoadGoalType::Common;
    TrophyRoadMilestoneDetailsData milestoneDetailsData;
    TrophyRoadRewardTier freeTier;
    TrophyRoadRewardTier premiumTier;

    const TrophyRoadRewardTier& Tier(bool isPremium) const { return isPremium ? premiumTier : freeTier; }
    const ITrophyRoadRewardPayload* Payload(bool isPremium) const { return Tier(isPremium).payload.Get(); }
    bool HasFreeReward() const { return Payload(false) != nullptr; }
    bool HasPremiumReward() const { return Payload(true) != nullptr; }
    bool HasReward(bool isPremium) const { return Payload(isPremium) != nullptr; }

    // The tier's payload when it is a T (or derived from it), else nullptr.
    template <class T>
    const T* GetPayload(bool isPremium) const {
        return dynamic_cast<const T*>(Payload(isPremium));
    }
    template <class T>
    bool TryGetPayload(bool isPremium, const T*& payload) const {
        payload = GetPayload<T>(isPremium);
        return payload != nullptr;
    }

    // None when the tier holds no feature unlock.
    TrophyRoadUnlockFeatureType GetFeatureType(bool isPremium) const;
    TrophyRoadUnlockFeatureType unlockFeatureType() const { return GetFeatureType(false); }
    TrophyRoadUnlockFeatureType PremiumUnlockFeatureType() const { return GetFeatureType(true); }
    // The free tier's work type; None for another kind.
    core::WorkType UnlockWorkType() const;
    // Empty lists (never absent) for another kind.
    std::vector<std::string> UnlockClothNames() const { return ClothNames(false); }
    std::vector<std::string> PremiumUnlockClothNames() const { return ClothNames(true); }
    std::vector<std::string> UnlockSkinIds() const { return SkinIds(false); }
    std::vector<std::string> PremiumUnlockSkinIds() const { return SkinIds(true); }
    std::vector<std::string> ClothNames(bool isPremium) const;
    std::vector<std::string> SkinIds(bool isPremium) const;
};
HW_JSON_RECORD(TrophyRoadRewardItem, Name, scoreCountToUnlock, goalType, milestoneDetailsData, freeTier,
               premiumTier)

}  // namespace hw::core

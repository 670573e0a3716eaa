/*
 * Narrows a tier's payload to one concrete kind and returns its field, or a neutral value (None or
 * an empty list) when the tier is empty or holds another kind.
 */
#include "core/progression/TrophyRoadRewardItem.h"

namespace hw::core {

TrophyRoadUnlockFeatureType TrophyRoadRewardItem::GetFeatureType(bool isPremium) const {
    const auto* feature = GetPayload<FeatureUnlockRewardPayload>(isPremium);
    return feature ? feature->featureType : TrophyRoadUnlockFeatureType::None;
}

// Reads the free tier alone; a work type placed in the premium tier is not reported here.
core::WorkType TrophyRoadRewardItem::UnlockWorkType() const {
    const auto* work = GetPayload<WorkTypeRewardPayload>(false);
    return work ? work->workType : core::WorkType::None;
}

// Returns a copy, so callers may move strings out of it without touching the shared payload.
std::vector<std::string> TrophyRoadRewardItem::ClothNames(bool isPremium) const {
    const auto* clothes = GetPayload<ClothesRewardPayload>(isPremium);
    return clothes ? clothes->clothNames : std::vector<std::string>{};
}

std::vector<std::string> TrophyRoadRewardItem::SkinIds(bool isPremium) const {
    const auto* skins = GetPayload<FurnitureSkinRewardPayload>(isPremium);
    return skins ? skins->skinIds : std::vector<std::string>{};
}

}  // namespace hw::core

/*
 * Picks the trophy road whose rewards apply to a house under a given reward variant.
 */
#include "house/settings/HouseSettings.h"

#include <algorithm>

namespace hw::house {

core::HouseTrophyRoadSettings* HouseSettings::GetActiveTrophyRoadSettingsForRewards(int variantIndex) const {
    if (!trophyRoadRewardVariants) return trophyRoadSettings.Get();
    // Variant 7 is read as slot 3. The size check below covers a shorter authored list: with two
    // slots, variant 3 falls back to the base road.
    int v = std::clamp(variantIndex, 0, TrophyRoadRewardVariantCount - 1);
    const auto& variants = *trophyRoadRewardVariants;
    if (v < static_cast<int>(variants.size()))
        if (auto* slot = variants[static_cast<std::size_t>(v)].Get()) return slot;
    return trophyRoadSettings.Get();
}

}  // namespace hw::house

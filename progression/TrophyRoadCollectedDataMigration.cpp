/*
 * Joins per-house claim lists into one list over the whole catalogue, walking the houses in order
 * so that a running offset turns house-relative indices into catalogue ones. The old keys are
 * deleted on the way, so the caller has to keep the returned list.
 */
#include "progression/TrophyRoadCollectedDataMigration.h"

namespace hw::progression {

TrophyRoadCollectedDataMigration::TrophyRoadCollectedDataMigration(
    std::shared_ptr<TrophyRoadPreferencesStore> store)
    : store_(store ? std::move(store) : std::make_shared<TrophyRoadPreferencesStore>()) {}

CollectedRewardList TrophyRoadCollectedDataMigration::MigrateLegacyFreeCollectedFromPerHouseKeys(
    int reachedHouse, const TrophyRoadCatalogue& catalogue, const std::vector<std::int32_t>& milestoneIndices,
    const HouseRewardCount& houseRewardCount) {
    std::int64_t offset = 0;
    std::vector<std::int32_t> indices;
    for (int h = 0; h <= reachedHouse; ++h) {
        if (store_->HasLegacyHouseCollectedKey(h)) {
            std::vector<std::int32_t> relative;
            // A key that holds no integer array contributes nothing.
            if (TrophyRoadCollectedRewardsSaveService::TryParseIndexArray(
                    store_->GetLegacyHouseCollectedJson(h), relative))
                for (std::int32_t value : relative)
                    indices.push_back(static_cast<std::int32_t>(value + offset));
            store_->DeleteLegacyHouseCollectedKey(h);
        }
        // Houses without a key count too, since later houses still start after them: with 10
        // points in house 0, index 2 of house 1 becomes 12.
        offset += houseRewardCount ? houseRewardCount(h) : 0;
        if (h < reachedHouse && static_cast<std::size_t>(h) < milestoneIndices.size())
            indices.push_back(milestoneIndices[static_cast<std::size_t>(h)]);
    }
    // An index found both in a key and as a milestone yields one entry here.
    return TrophyRoadCollectedRewardsSaveService::EntriesFromIndices(indices, false, catalogue);
}

}  // namespace hw::progression

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/Inject.h"
#include "progression/TrophyRoadCollectedRewardsSaveService.h"
#include "progression/TrophyRoadPreferencesStore.h"

namespace hw::progression {

// Reads the free claimed lists of an older version, kept per house under
// "TrophyRoadCollectedData_House_{0}" with house-relative indices, into one list; the keys are deleted.
class TrophyRoadCollectedDataMigration {
  public:
    using Inject = platform::Deps<TrophyRoadPreferencesStore>;
    // A house's point count in the active reward variant.
    using HouseRewardCount = std::function<int(int house)>;

    explicit TrophyRoadCollectedDataMigration(std::shared_ptr<TrophyRoadPreferencesStore> store = nullptr);

    // Houses up to the reached one; every house left behind also counts its milestone as claimed.
    CollectedRewardList MigrateLegacyFreeCollectedFromPerHouseKeys(
        int reachedHouse, const TrophyRoadCatalogue& catalogue,
        const std::vector<std::int32_t>& milestoneIndices, const HouseRewardCount& houseRewardCount);

  private:
    std::shared_ptr<TrophyRoadPreferencesStore> store_;
};

}  // namespace hw::progression

#pragma once

#include <vector>

#include "core/progression/TrophyRoadRewardItem.h"
#include "house/settings/HouseSettings.h"
#include "house/settings/SettingsRef.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::core {
class ITrophyRoadRewardsVariantResolver;
}  // namespace hw::core

namespace hw::house {

// The settings of every house, entry i = house i (content/settings/HouseSettingsContainer.json).
struct SettingsContainer : platform::ScriptableSingleton<SettingsContainer> {
    static constexpr const char* kAssetPath = "HouseSettingsContainer";

    std::vector<SettingsRef<HouseSettings>> houseSettings;

    // -1 means the current house. Past the last house: warns "No data for House N" and gives the last
    // one; any other negative index gives house 0. Nothing when no house is configured.
    HouseSettings* GetSettings(int houseIndex = -1) const;
    int GetSettingsCount() const { return static_cast<int>(houseSettings.size()); }

    // The resolver's variant, 0 while none is set.
    int TrophyRoadRewardVariantIndex() const;
    void SetTrophyRoadVariantResolver(const core::ITrophyRoadRewardsVariantResolver* resolver) {
        resolver_ = resolver;
    }

    // The active trophy-road rewards of every house, house after house.
    std::vector<core::TrophyRoadRewardItem> GetAllTrophyRoadRewards() const;
    int GetHouseTrophyRoadRewardCount(int houseIndex) const;
    // The trophy score of the story goals before goalIndex of houseIndex: every goal of the earlier houses
    // but their house-opening one, plus goalIndex goals of this house.
    int CalculateTrophyPointsUntilGivenGoal(int houseIndex, int goalIndex) const;

  private:
    // The house's entry, loaded; nullptr when its asset is missing.
    HouseSettings* At(int houseIndex) const;

    const core::ITrophyRoadRewardsVariantResolver* resolver_ = nullptr;
};
HW_JSON_RECORD(SettingsContainer, houseSettings)

}  // namespace hw::house

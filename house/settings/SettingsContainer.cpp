/*
 * Gives access to the per-house settings and adds up trophy road figures across houses.
 * Single-house lookups clamp the index into the list, so a house past the end uses the last
 * settings. Reward queries share one variant index, taken from the resolver.
 */
#include "house/settings/SettingsContainer.h"

#include <algorithm>

#include "core/house/HouseIndexContainer.h"
#include "core/progression/ITrophyRoadRewardsVariantResolver.h"
#include "platform/runtime/Log.h"

namespace hw::house {

// No bounds check: callers pass an index already clamped or taken from a loop over the list. The
// result may still be null.
HouseSettings* SettingsContainer::At(int houseIndex) const {
    return houseSettings[static_cast<std::size_t>(houseIndex)].Get();
}

// An index of -1 means the current house. With three settings, index 5 logs a warning and returns
// those of house 2.
HouseSettings* SettingsContainer::GetSettings(int houseIndex) const {
    if (houseIndex == -1) houseIndex = core::HouseIndexContainer::Instance().HouseIndex();
    int last = GetSettingsCount() - 1;
    if (houseIndex > last) platform::Log::Warning("No data for House " + std::to_string(houseIndex));
    // Must come before the clamp, whose upper bound would otherwise be -1, below its lower one.
    if (last < 0) return nullptr;
    return At(std::clamp(houseIndex, 0, last));
}

// Without a resolver, variant 0 applies.
int SettingsContainer::TrophyRoadRewardVariantIndex() const {
    return resolver_ ? resolver_->ClampedVariantIndex() : 0;
}

std::vector<core::TrophyRoadRewardItem> SettingsContainer::GetAllTrophyRoadRewards() const {
    std::vector<core::TrophyRoadRewardItem> rewards;
    int variant = TrophyRoadRewardVariantIndex();
    for (int i = 0; i < GetSettingsCount(); ++i) {
        const HouseSettings* house = At(i);
        const core::HouseTrophyRoadSettings* road =
            house ? house->GetActiveTrophyRoadSettingsForRewards(variant) : nullptr;
        if (road) rewards.insert(rewards.end(), road->Rewards.begin(), road->Rewards.end());
    }
    return rewards;
}

int SettingsContainer::GetHouseTrophyRoadRewardCount(int houseIndex) const {
    if (houseSettings.empty()) return 0;
    const HouseSettings* house = At(std::clamp(houseIndex, 0, GetSettingsCount() - 1));
    const core::HouseTrophyRoadSettings* road =
        house ? house->GetActiveTrophyRoadSettingsForRewards(TrophyRoadRewardVariantIndex()) : nullptr;
    return road ? static_cast<int>(road->Rewards.size()) : 0;
}

// Sums the full chains of the earlier houses, then the goals before goalIndex in the given one. If
// house 0 has 10 goals at 100 points, the last one unlocking a house, it gives 900; goal index 3
// in house 1 at 50 points adds 150, so the result is 1050.
int SettingsContainer::CalculateTrophyPointsUntilGivenGoal(int houseIndex, int goalIndex) const {
    if (houseSettings.empty()) return 0;
    auto goalsOf = [this](int index) -> const core::GoalsDataContainer* {
        const HouseSettings* house = At(index);
        return house ? house->goalsDataContainer.Get() : nullptr;
    };
    int h = std::clamp(houseIndex, 0, GetSettingsCount() - 1);
    int sum = 0;
    for (int i = 0; i < h; ++i) {
        const core::GoalsDataContainer* goals = goalsOf(i);
        if (!goals || goals->goalsDataHouse.empty()) continue;  // an empty chain is worth nothing
        int n = static_cast<int>(goals->goalsDataHouse.size());
        // A closing goal that unlocks a house earns no points in the sum for an earlier house.
        if (goals->goalsDataHouse.back().IsUnlockHouseGoal()) --n;
        sum += n * goals->TrophyRoadScoreCountForGoal;
    }
    const core::GoalsDataContainer* goals = goalsOf(h);
    if (!goals) return sum;
    int m = static_cast<int>(goals->goalsDataHouse.size());
    return sum + std::clamp(goalIndex, 0, m) * goals->TrophyRoadScoreCountForGoal;
}

}  // namespace hw::house

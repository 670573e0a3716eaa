#include "people/clothes/AvailableClothContainer.h"

#include <algorithm>

#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "people/clothes/ClothSettings.h"

namespace hw::people {

namespace {

// A tier holds one payload, so a reward's clothes come in a clothes payload rather than beside a
// NewClothes feature unlock: either marks a clothes reward.
bool IsClothesReward(const core::TrophyRoadRewardItem& reward) {
    return reward.unlockFeatureType() == core::TrophyRoadUnlockFeatureType::NewClothes ||
           reward.PremiumUnlockFeatureType() == core::TrophyRoadUnlockFeatureType::NewClothes ||
           !reward.UnlockClothNames().empty() || !reward.PremiumUnlockClothNames().empty();
}

}  // namespace

AvailableClothContainer::AvailableClothContainer() {
    instance_ = this;
}

AvailableClothContainer::~AvailableClothContainer() {
    if (instance_ == this) instance_ = nullptr;
}

void AvailableClothContainer::Setup() {
    bought_.Load();
    // Items of the Purchase kind are the player's from the start.
    bool granted = false;
    for (const ClothGroupContainer& group : ClothSettings::Instance().GroupsContainers()) {
        for (const SlotData& slot : group.SlotsData) {
            if (slot.slotBuyType == SlotBuyType::Purchase && bought_.AddUnsaved(slot.clothName))
                granted = true;
        }
    }
    if (granted) bought_.Save();
    BuildLockedRewards();
}

bool AvailableClothContainer::IsClothInInventory(const SlotData& slotData) const {
    return slotData.slotBuyType == SlotBuyType::None || IsClothBought(slotData.clothName);
}

void AvailableClothContainer::AddBoughtCloth(std::string_view clothName) {
    bought_.Add(clothName);
}

std::int32_t AvailableClothContainer::IndexOfClothBlockedByTrophyRoad(std::string_view clothName) const {
    for (const LockedReward& reward : locked_) {
        if (std::find(reward.clothNames.begin(), reward.clothNames.end(), clothName) !=
            reward.clothNames.end())
            return reward.index;
    }
    return -1;
}

void AvailableClothContainer::BuildLockedRewards() {
    locked_.clear();
    if (!trophyRoad_.rewards || !trophyRoad_.isCollected) return;
    const std::vector<core::TrophyRoadRewardItem> rewards = trophyRoad_.rewards();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        if (!IsClothesReward(rewards[i]) || trophyRoad_.isCollected(index)) continue;
        LockedReward locked{index, rewards[i].UnlockClothNames()};
        for (std::string& name : rewards[i].PremiumUnlockClothNames())
            locked.clothNames.push_back(std::move(name));
        locked_.push_back(std::move(locked));
    }
}

void AvailableClothContainer::TrophyRoadPopup_OnClose() {
    if (!trophyRoad_.isCollected) return;
    const auto before = locked_.size();
    std::erase_if(locked_,
                  [this](const LockedReward& reward) { return trophyRoad_.isCollected(reward.index); });
    if (locked_.size() != before) onUnblockClothes_.Invoke();
}

}  // namespace hw::people

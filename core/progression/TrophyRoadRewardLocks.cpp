/*
 * Keeps a list of uncollected rewards that hold items back. Build takes a snapshot from the
 * source, IndexOf searches it, and ReleaseCollected shrinks it as rewards are collected. A reward
 * that becomes uncollected again is only picked up by the next Build.
 */
#include "core/progression/TrophyRoadRewardLocks.h"

#include <algorithm>

namespace hw::core {

void TrophyRoadRewardLocks::Build() {
    locked_.clear();
    if (!source_.rewards || !source_.isCollected) return;
    const std::vector<TrophyRoadRewardItem> rewards = source_.rewards();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        // The index counts every reward, locking or not: if only the third of three locks, its
        // entry carries 2, the number isCollected expects.
        const auto index = static_cast<std::int32_t>(i);
        const TrophyRoadRewardItem& reward = rewards[i];
        std::vector<std::string> items = (reward.*items_)(false);
        for (std::string& item : (reward.*items_)(true)) items.push_back(std::move(item));
        // A tier holds one payload, so a reward's items come in their own payload rather than beside the
        // feature unlock: either marks a locking reward.
        const bool locks = reward.unlockFeatureType() == feature_ ||
                           reward.PremiumUnlockFeatureType() == feature_ || !items.empty();
        if (!locks || source_.isCollected(index)) continue;
        locked_.push_back({index, std::move(items)});
    }
}

// A feature reward without items is in the list but matches no item here.
std::int32_t TrophyRoadRewardLocks::IndexOf(std::string_view item) const {
    for (const Locked& reward : locked_)
        if (std::find(reward.items.begin(), reward.items.end(), item) != reward.items.end())
            return reward.index;
    return -1;
}

bool TrophyRoadRewardLocks::ReleaseCollected() {
    if (!source_.isCollected) return false;
    const auto before = locked_.size();
    std::erase_if(locked_, [this](const Locked& reward) { return source_.isCollected(reward.index); });
    // Erasing can only shrink the list, so a changed size means something was released.
    return locked_.size() != before;
}

}  // namespace hw::core

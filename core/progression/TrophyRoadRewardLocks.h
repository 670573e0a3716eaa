#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/progression/TrophyRoadRewardItem.h"
#include "core/progression/TrophyRoadUnlockFeatureType.h"

namespace hw::core {

// The trophy-road rewards that still hold items back (clothes, furniture skins) until they are collected.
// A reward index is its position over every house's road, as the trophy road counts it.
class TrophyRoadRewardLocks {
  public:
    // Where the rewards and their collected state come from (the trophy road lies above their users).
    struct Source {
        std::function<std::vector<TrophyRoadRewardItem>()> rewards;  // every house's, in order
        std::function<bool(std::int32_t index)> isCollected;
    };
    // What a reward's track holds back (ClothNames, SkinIds).
    using Items = std::vector<std::string> (TrophyRoadRewardItem::*)(bool isPremium) const;

    // A reward of the feature, or one holding items, locks them while it is not collected.
    TrophyRoadRewardLocks(TrophyRoadUnlockFeatureType feature, Items items)
        : feature_(feature), items_(items) {}

    void SetSource(Source source) { source_ = std::move(source); }
    // Reads the rewards again and locks every uncollected one.
    void Build();
    // The index of the first locked reward holding the item, or -1.
    std::int32_t IndexOf(std::string_view item) const;
    // Collected rewards stop locking; true when any did.
    bool ReleaseCollected();

  private:
    struct Locked {
        std::int32_t index = -1;
        std::vector<std::string> items;
    };

    TrophyRoadUnlockFeatureType feature_;
    Items items_;
    Source source_;
    std::vector<Locked> locked_;
};

}  // namespace hw::core

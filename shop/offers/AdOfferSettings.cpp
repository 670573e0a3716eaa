/*
 * Looks up the ad offer's reward by house and by position in that house's list.
 */
#include "shop/offers/AdOfferSettings.h"

#include <algorithm>

namespace hw::shop {

// House indexes count from 0, so index 1 gives the second house's list. Index 0 and any value
// outside 1 to 5 give the first.
const std::vector<std::int32_t>& AdOfferSettings::GetRewardsList(int houseIndex) const {
    switch (houseIndex) {
        case 1:
            return rewardsForHouse2;
        case 2:
            return rewardsForHouse3;
        case 3:
            return rewardsForHouse4;
        case 4:
            return rewardsForHouse5;
        case 5:
            return rewardsForHouse6;
        default:
            return rewardsForHouse1;
    }
}

std::int32_t AdOfferSettings::GetRewardForHouse(int houseIndex, std::int32_t offerIndex) const {
    const std::vector<std::int32_t>& rewards = GetRewardsList(houseIndex);
    // Must precede the clamp, whose upper bound would be -1 for an empty list. With 3 rewards,
    // offer index 5 reads the last one and -1 the first.
    if (rewards.empty()) return 0;
    return rewards[static_cast<std::size_t>(
        std::clamp<std::int32_t>(offerIndex, 0, static_cast<std::int32_t>(rewards.size()) - 1))];
}

}  // namespace hw::shop

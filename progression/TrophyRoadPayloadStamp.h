#pragma once

#include <string>

namespace hw::progression {

struct TrophyRoadRewardItem;

// The stamp of a tier's payload: its kind and content ("MoneyRewardPayload:100"), so that equal
// rewards have equal stamps. Empty for no item or an empty tier.
class TrophyRoadPayloadStamp {
  public:
    static std::string Compute(const TrophyRoadRewardItem* item, bool isPremium);
};

}  // namespace hw::progression

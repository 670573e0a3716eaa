#pragma once

#include <string>

namespace hw::core {
struct TrophyRoadRewardItem;
}

namespace hw::progression {

// The stamp of a tier's payload: its kind and content ("MoneyRewardPayload:100"), so that equal
// rewards have equal stamps. Empty for no item or an empty tier.
class TrophyRoadPayloadStamp {
  public:
    static std::string Compute(const core::TrophyRoadRewardItem* item, bool isPremium);
};

}  // namespace hw::progression

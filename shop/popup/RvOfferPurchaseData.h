#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/economy/StatItemData.h"
#include "core/time/BetterTimeSpan.h"
#include "platform/runtime/Json.h"

namespace hw::shop {

// One card of the shop's rewarded-video section: a reward per watched video (or spent ticket), up to
// MaxRewards a cycle, then a rest of TimeToNext.
struct RvOfferPurchaseData {
    std::string AdPlacementId;              // the rewarded video's placement
    std::string Sprite;                     // the card's picture
    std::int32_t Count = 0;                 // the number printed on the card
    std::int32_t MaxRewards = 1;            // rewards per cycle
    core::BetterTimeSpan TimeToNext;        // the rest after the last reward of a cycle
    std::vector<core::StatItemData> Items;  // what one reward grants, in order
};
HW_JSON_RECORD(RvOfferPurchaseData, AdPlacementId, Sprite, Count, MaxRewards, TimeToNext, Items)

}  // namespace hw::shop

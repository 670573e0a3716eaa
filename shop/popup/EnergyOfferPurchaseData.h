#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/economy/StatItemData.h"
#include "platform/runtime/Json.h"

namespace hw::shop {

// One energy pack of the shop's energy section.
struct EnergyOfferPurchaseData {
    std::string Sprite;                     // the card's picture
    std::int32_t Count = 0;                 // the number printed on the card
    std::int32_t Bonus = 0;                 // a bonus badge shows above 0
    std::vector<core::StatItemData> Items;  // what a take grants, in order
};
HW_JSON_RECORD(EnergyOfferPurchaseData, Sprite, Count, Bonus, Items)

}  // namespace hw::shop

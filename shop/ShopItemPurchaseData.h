#pragma once

#include <cstdint>
#include <string>

#include "core/economy/StatItemData.h"
#include "platform/runtime/Json.h"

namespace hw::shop {

// One pack of the shop, or one of its free rewards.
struct ShopItemPurchaseData {
    std::string purchaseKey;          // the offer key its take runs the grant step with
    core::StatItemData statItemData;  // what it grants: the kind and the count shown on the card
    std::string label;                // the ShopTable entry of the card's name
    std::int32_t bonusLabel = 0;      // the bonus badge shows above 0
    std::string icon;                 // the card's picture
};
HW_JSON_RECORD(ShopItemPurchaseData, purchaseKey, statItemData, label, bonusLabel, icon)

// The picture and the tooltip of one reward kind, wherever the shop shows that kind.
struct ShopItemInfo {
    core::StatItemType itemType = core::StatItemType::None;
    std::string icon;
    std::string tooltip;  // the ShopTable entry
};
HW_JSON_RECORD(ShopItemInfo, itemType, icon, tooltip)

}  // namespace hw::shop

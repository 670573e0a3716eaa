#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/economy/StatItemData.h"
#include "core/model/PromoId.h"
#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "platform/runtime/Json.h"

namespace hw::shop {

// One house's unlock offer (a house gift): what it grants, its texts and pictures, and its times. The
// offer waits SecondsToDelayToShow from its start, then can be taken for SecondsToPurchase.
struct OfferPurchaseData {
    std::string PurchaseKey;           // the key its take runs the house-gift grant step with
    std::string DescriptionLocalized;  // the ShopTable entry of its description
    std::vector<core::StatItemData> Items;
    std::int32_t SecondsToDelayToShow = 0;
    std::int32_t SecondsToPurchase = 0;
    core::PromoId PromoId = core::PromoId::None;
    std::string ButtonIcon;  // the HUD button's pictures
    std::string ButtonLabel;
    std::string HeaderSprite;  // the offer popup's pictures
    std::string MainIconSprite;
};
HW_JSON_RECORD(OfferPurchaseData, PurchaseKey, DescriptionLocalized, Items, SecondsToDelayToShow,
               SecondsToPurchase, PromoId, ButtonIcon, ButtonLabel, HeaderSprite, MainIconSprite)

// The unlock offer of house index i + 1 (entry i), shown once its trophy-road feature is unlocked.
struct ShopUnlockOffer {
    core::TrophyRoadUnlockFeatureType UnlockFeaturesTypes = core::TrophyRoadUnlockFeatureType::Shop;
    shop::OfferPurchaseData OfferPurchaseData;
};
HW_JSON_RECORD(ShopUnlockOffer, UnlockFeaturesTypes, OfferPurchaseData)

}  // namespace hw::shop

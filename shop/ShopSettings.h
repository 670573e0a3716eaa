#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/StatItemType.h"
#include "core/time/BetterTimeSpan.h"
#include "core/time/HmsTimerFormatter.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"
#include "shop/OfferPurchaseData.h"
#include "shop/ShopItemPurchaseData.h"
#include "shop/popup/EnergyOfferPurchaseData.h"
#include "shop/popup/RvOfferPurchaseData.h"

namespace hw::shop {

// What the premium trophy road's advert lists: a headline entry and the rewards a take grants.
struct TrophyPremiumAvertData {
    core::StatItemData reward;
    std::vector<core::StatItemData> rewards;

    const core::StatItemData& Reward() const { return reward; }
    const std::vector<core::StatItemData>& Rewards() const { return rewards; }
};
HW_JSON_RECORD(TrophyPremiumAvertData, reward, rewards)

// The shop's settings (content/settings/ShopSettings.json): its packs, free rewards and their delays, the
// energy packs and the rewarded-video cards. A pack with no key or a count below 1, and a delay below
// zero, are refused with a warning when the file loads (the pack is left out, the delay keeps its
// default).
struct ShopSettings : platform::ScriptableSingleton<ShopSettings> {
    static constexpr const char* kAssetPath = "ShopSettings";

    std::vector<ShopItemPurchaseData> ShopMoneyData;
    ShopItemPurchaseData ShopFreeMoneyData;
    std::vector<ShopItemPurchaseData> ShopAdsSkipTicketsData;
    std::int32_t ShopFreeMoneyDelay = 4;  // hours between two free money rewards
    std::vector<ShopItemInfo> shopItemInfo;
    std::vector<EnergyOfferPurchaseData> EnergyOfferData;
    std::vector<shop::RvOfferPurchaseData> RvOfferPurchaseData;
    std::vector<ShopItemPurchaseData> ShopHardCurrencyData;
    ShopItemPurchaseData ShopFreeHardCurrencyData;
    core::BetterTimeSpan ShopFreeHardCurrencyDelay{24, core::TimeUnit::Hours};
    bool IsAdsTicketsFeatureEnabled = true;  // false: the shop offers no tickets at all
    ShopItemPurchaseData ShopFreeAdsSkipTicketsData;
    core::BetterTimeSpan ShopFreeAdsSkipTicketsDelay{12, core::TimeUnit::Hours};
    core::HmsTimerFormatter shopTimerFormatter;  // every timer of the shop
    // Entry i: the unlock offer of house index i + 1.
    std::vector<ShopUnlockOffer> ShopUnlockOffersData;
    float TimerPreEndedInSecond = 3600;  // an offer's countdown turns to its warning colour below this
    shop::TrophyPremiumAvertData TrophyPremiumAvertData;

    // The first entry for the kind, or nullptr.
    const ShopItemInfo* GetShopItemInfoByType(core::StatItemType type) const;
    // Its picture, or "" without an entry.
    std::string GetIconItemByType(core::StatItemType type) const;
    const core::HmsTimerFormatter& ShopTimerFormatter() const { return shopTimerFormatter; }

    void Initialize();
};
HW_JSON_RECORD(ShopSettings, ShopMoneyData, ShopFreeMoneyData, ShopAdsSkipTicketsData, ShopFreeMoneyDelay,
               shopItemInfo, EnergyOfferData, RvOfferPurchaseData, ShopHardCurrencyData,
               ShopFreeHardCurrencyData, ShopFreeHardCurrencyDelay, IsAdsTicketsFeatureEnabled,
               ShopFreeAdsSkipTicketsData, ShopFreeAdsSkipTicketsDelay, shopTimerFormatter,
               ShopUnlockOffersData, TimerPreEndedInSecond, TrophyPremiumAvertData)

}  // namespace hw::shop

/*
 * Finds the shop's item entries and pictures by kind, and repairs settings values in place.
 * Initialize drops sold packs that fail a check, puts negative delays back to their defaults and
 * raises the negative times of unlock offers to 0. Each repair logs a warning with the file's
 * path, so a bad value is reported and the remaining settings stay usable.
 */
#include "shop/ShopSettings.h"

#include <algorithm>

#include "platform/runtime/Log.h"

namespace hw::shop {

namespace {

constexpr const char* kFile = "content/settings/ShopSettings.json";

// Drops the packs a take could not grant, naming each.
void DropUnsellablePacks(std::vector<ShopItemPurchaseData>& packs, const char* list) {
    // Both conditions must hold to stay, and the packs that stay keep their order: keyed packs
    // with counts 5, 0 and 10 leave 5 and 10.
    std::erase_if(packs, [list](const ShopItemPurchaseData& pack) {
        if (!pack.purchaseKey.empty() && pack.statItemData.itemCount >= 1) return false;
        platform::Log::Warning(std::string("[ShopSettings] ") + kFile + ": a pack of " + list + " ('" +
                               pack.purchaseKey + "') has no key or a count below 1; it is left out");
        return true;
    });
}

void KeepDelayAtLeastZero(core::BetterTimeSpan& delay, core::BetterTimeSpan fallback, const char* name) {
    // Zero passes; only a negative span is replaced.
    if (delay.TimeSpan() >= platform::TimeSpan::Zero()) return;
    platform::Log::Warning(std::string("[ShopSettings] ") + kFile + ": " + name + " is below zero; " +
                           "the default is kept");
    delay = fallback;
}

}  // namespace

const ShopItemInfo* ShopSettings::GetShopItemInfoByType(core::StatItemType type) const {
    auto it = std::find_if(shopItemInfo.begin(), shopItemInfo.end(),
                           [type](const ShopItemInfo& info) { return info.itemType == type; });
    // The pointer leads into shopItemInfo, so it holds only until that list is changed.
    return it == shopItemInfo.end() ? nullptr : &*it;
}

std::string ShopSettings::GetIconItemByType(core::StatItemType type) const {
    const ShopItemInfo* info = GetShopItemInfoByType(type);
    return info ? info->icon : std::string();
}

void ShopSettings::Initialize() {
    DropUnsellablePacks(ShopMoneyData, "ShopMoneyData");
    DropUnsellablePacks(ShopAdsSkipTicketsData, "ShopAdsSkipTicketsData");
    DropUnsellablePacks(ShopHardCurrencyData, "ShopHardCurrencyData");
    // A freshly built record carries the in-class defaults, so the fallbacks below are 4, 24 and
    // 12 hours without being written twice.
    const ShopSettings defaults;
    if (ShopFreeMoneyDelay < 0) {
        platform::Log::Warning(std::string("[ShopSettings] ") + kFile +
                               ": ShopFreeMoneyDelay is below zero; the default is kept");
        ShopFreeMoneyDelay = defaults.ShopFreeMoneyDelay;
    }
    KeepDelayAtLeastZero(ShopFreeHardCurrencyDelay, defaults.ShopFreeHardCurrencyDelay,
                         "ShopFreeHardCurrencyDelay");
    KeepDelayAtLeastZero(ShopFreeAdsSkipTicketsDelay, defaults.ShopFreeAdsSkipTicketsDelay,
                         "ShopFreeAdsSkipTicketsDelay");
    // An offer keeps its place in the list (its index is its house), so a bad one is mended, not dropped.
    for (ShopUnlockOffer& offer : ShopUnlockOffersData) {
        OfferPurchaseData& data = offer.OfferPurchaseData;
        if (data.SecondsToDelayToShow >= 0 && data.SecondsToPurchase >= 0) continue;
        platform::Log::Warning(std::string("[ShopSettings] ") + kFile + ": the unlock offer '" +
                               data.PurchaseKey + "' has a time below zero; it counts as 0");
        // Each time is raised on its own: a delay of -5 with a window of 60 becomes 0 and 60.
        data.SecondsToDelayToShow = std::max(0, data.SecondsToDelayToShow);
        data.SecondsToPurchase = std::max(0, data.SecondsToPurchase);
    }
}

}  // namespace hw::shop

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/economy/StatItemData.h"
#include "core/model/PromoId.h"
#include "platform/engine/Gradient.h"
#include "platform/engine/Math.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/engine/SettingsLoader.h"
#include "platform/runtime/Json.h"

namespace hw::shop {

// One colour key of a pack's background ramp, at a time from 0 (bottom) to 1 (top).
struct StarterPackGradientKey {
    platform::Color color = platform::Color::White();
    float time = 0;
};
HW_JSON_RECORD(StarterPackGradientKey, color, time)

// One starter pack: what its three days pay, its texts and looks, and its times. It waits
// SecondsToDelayToShow from its start, can be taken for SecondsToPurchase, and once taken pays a day
// every SecondsToCollectNewDay.
struct StarterPackPurchaseData {
    std::string PurchaseKey;
    std::string ButtonIcon;  // the HUD button's pictures
    std::string ButtonLabel;
    platform::Color ButtonTimerColor = platform::Color::White();
    std::string Description;
    std::string LocalizedDescription;            // the ShopTable entry on the shop card
    std::string LocalizedDescriptionFullscreen;  // ... and in the popup
    std::vector<core::StatItemData> ItemsForDay1;
    std::vector<core::StatItemData> ItemsForDay2;
    std::vector<core::StatItemData> ItemsForDay3;
    platform::Color ShopColorBackground = platform::Color::White();
    std::int32_t SaleInPercentage = 0;
    std::int32_t SecondsToDelayToShow = 0;
    std::int32_t SecondsToCollectNewDay = 86400;
    std::int32_t SecondsToPurchase = 0;
    core::PromoId PromoId = core::PromoId::None;
    std::vector<StarterPackGradientKey> BackgroundGradient;  // the popup's background ramp
    platform::Color DescriptionFullscreenColor = platform::Color::White();
    std::string BackgroundSprite;
    std::string BackGlowSprite;
    std::string HeaderLabelIcon;
    std::string PackIcon;
    platform::Color ItemBackgroundColor = platform::Color::White();
    platform::Color ItemHeaderBackgroundColor = platform::Color::White();

    // Day 0, 1 or 2; an empty list for any other.
    const std::vector<core::StatItemData>& ItemsForDay(std::int32_t day) const;
    platform::Gradient BackgroundRamp() const;
    void SetRemoteConfig(std::int32_t secondsToPurchase, std::int32_t secondsToCollectNewDay) {
        SecondsToPurchase = secondsToPurchase;
        SecondsToCollectNewDay = secondsToCollectNewDay;
    }
};
HW_JSON_RECORD(StarterPackPurchaseData, PurchaseKey, ButtonIcon, ButtonLabel, ButtonTimerColor, Description,
               LocalizedDescription, LocalizedDescriptionFullscreen, ItemsForDay1, ItemsForDay2, ItemsForDay3,
               ShopColorBackground, SaleInPercentage, SecondsToDelayToShow, SecondsToCollectNewDay,
               SecondsToPurchase, PromoId, BackgroundGradient, DescriptionFullscreenColor, BackgroundSprite, BackGlowSprite,
               HeaderLabelIcon, PackIcon, ItemBackgroundColor, ItemHeaderBackgroundColor)

// The starter packs in the order they are offered (content/settings/StarterPackProductsContainer.json).
// Times below zero are refused with a warning and count as 0 (a day wait as one second).
struct StarterPackProductsContainer : platform::ScriptableSingleton<StarterPackProductsContainer> {
    static constexpr const char* kAssetPath = "StarterPackProductsContainer";

    std::vector<shop::StarterPackPurchaseData> StarterPackPurchaseData;

    void Initialize();
};
HW_JSON_RECORD(StarterPackProductsContainer, StarterPackPurchaseData)

}  // namespace hw::shop

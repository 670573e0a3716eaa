#pragma once

#include <cstdint>
#include <string>

#include "core/model/AreaType.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"
#include "platform/ui/LocalizedString.h"

namespace hw::shop {

// One tier of the low-cash offer.
struct LowCashOfferData {
    std::string shopKeyName;     // the offer key its grant step finds the tier by
    std::int32_t amount = 5000;  // the money it grants
    std::string subHeaderSprite;
    std::string centralIconSprite;
    platform::LocalizedString description;
};
HW_JSON_RECORD(LowCashOfferData, shopKeyName, amount, subHeaderSprite, centralIconSprite, description)

// The low-cash offer's tiers and cooldowns (content/settings/LowCashOffersSettings.json). A tier with no
// key, a key two tiers share, an amount below 1 or a cooldown below zero is logged when the file loads;
// the tier is then not offered and the cooldown keeps its default.
struct LowCashOffersSettings : platform::ScriptableSingleton<LowCashOffersSettings> {
    static constexpr const char* kAssetPath = "LowCashOffersSettings";

    LowCashOfferData SmallOfferData;
    LowCashOfferData MidOfferData;
    LowCashOfferData BigOfferData;
    core::AreaType AreaToUnlock = core::AreaType::None;  // in the first house, open before the offer shows
    float PurchaseCooldownHours = 2;                     // after a take
    float CloseCooldownMinutes = 30;                     // after a close without taking

    // The first offered tier with the key, or nullptr.
    const LowCashOfferData* GetLowCahOfferData(const std::string& key) const;
    // A tier with a key and an amount of at least 1.
    static bool IsOffered(const LowCashOfferData& tier) {
        return !tier.shopKeyName.empty() && tier.amount >= 1;
    }

    void Initialize();
};
HW_JSON_RECORD(LowCashOffersSettings, SmallOfferData, MidOfferData, BigOfferData, AreaToUnlock,
               PurchaseCooldownHours, CloseCooldownMinutes)

}  // namespace hw::shop

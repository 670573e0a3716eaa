/*
 * Validates the low-cash tiers and cooldowns and finds a tier by its key. Initialize repairs bad
 * cooldowns in place but only logs bad tiers, whose data stays as loaded; the lookup is what
 * passes over them.
 */
#include "shop/offers/LowCashOffersSettings.h"

#include <cmath>

#include "platform/runtime/Log.h"

namespace hw::shop {

namespace {

void Warn(const std::string& what) {
    platform::Log::Warning("[LowCashOffersSettings] content/settings/LowCashOffersSettings.json: " + what);
}

void KeepCooldown(float& value, float fallback, const char* name) {
    // NaN and infinity are refused along with negative values, while zero stands as a valid
    // cooldown.
    if (std::isfinite(value) && value >= 0) return;
    Warn(std::string(name) + " is not a duration of zero or more; the default is kept");
    value = fallback;
}

}  // namespace

const LowCashOfferData* LowCashOffersSettings::GetLowCahOfferData(const std::string& key) const {
    for (const LowCashOfferData* tier : {&SmallOfferData, &MidOfferData, &BigOfferData})
        if (IsOffered(*tier) && tier->shopKeyName == key) return tier;
    return nullptr;
}

void LowCashOffersSettings::Initialize() {
    // A fresh instance carries the member defaults, 2 hours and 30 minutes, to fall back on.
    const LowCashOffersSettings defaults;
    KeepCooldown(PurchaseCooldownHours, defaults.PurchaseCooldownHours, "PurchaseCooldownHours");
    KeepCooldown(CloseCooldownMinutes, defaults.CloseCooldownMinutes, "CloseCooldownMinutes");
    const LowCashOfferData* tiers[] = {&SmallOfferData, &MidOfferData, &BigOfferData};
    for (const LowCashOfferData* tier : tiers) {
        // The lookup returns the first match, so if Small and Mid share a key, Mid gets Small's
        // address back and is reported.
        if (!IsOffered(*tier))
            Warn("a tier ('" + tier->shopKeyName + "') has no key or an amount below 1; it is not offered");
        else if (GetLowCahOfferData(tier->shopKeyName) != tier)
            Warn("the key '" + tier->shopKeyName + "' names two tiers; the first is taken");
    }
}

}  // namespace hw::shop

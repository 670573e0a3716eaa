/*
 * Adds up the multipliers of the premium things whose ownership probes answer true. The probes are
 * asked again on every call, so a purchase counts at the next query without any notification.
 */
#include "house/areas/IAPAreaCostSettings.h"

namespace hw::house {

namespace {
bool Owns(const IAPAreaCostSettings::OwnershipProbe& probe) {
    if (!probe) return false;
    std::optional<bool> owned = probe();
    return owned.value_or(false);
}
}  // namespace

void IAPAreaCostSettings::Initialize() {
    SetRemoteConfig(defaultTrophyRoadMultiplier, defaultJobOfferMultiplier, defaultRentX2Multiplier);
}

void IAPAreaCostSettings::SetRemoteConfig(float trophyRoadMultiplier, float jobOfferMultiplier,
                                          float rentX2Multiplier) {
    trophyRoadMultiplier_ = trophyRoadMultiplier;
    jobOfferMultiplier_ = jobOfferMultiplier;
    rentX2Multiplier_ = rentX2Multiplier;
}

float IAPAreaCostSettings::GetIAPMultiplier() const {
    float sum = 0.f;
    if (Owns(HasPurchasedPremiumTrophyRoad)) sum += trophyRoadMultiplier_;
    if (Owns(IsJobOfferPurchased)) sum += jobOfferMultiplier_;
    if (Owns(IsDoubleRentIncomePurchased)) sum += rentX2Multiplier_;
    // With the defaults, owning the trophy road and the job offer gives 0.2 + 0.1 = 0.3. A
    // negative sum from remote values becomes 0.
    return sum > 0.f ? sum : 0.f;
}

}  // namespace hw::house

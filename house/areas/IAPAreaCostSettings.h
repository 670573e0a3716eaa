#pragma once

#include <functional>
#include <optional>

#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::house {

// The premium multipliers of area prices: each one is added while the player owns that premium thing.
struct IAPAreaCostSettings : platform::ScriptableSingleton<IAPAreaCostSettings> {
    static constexpr const char* kAssetPath = "IAPAreaCostSettings";

    float defaultTrophyRoadMultiplier = 0.2f;
    float defaultJobOfferMultiplier = 0.1f;
    float defaultRentX2Multiplier = 0.1f;

    // Whether the player owns the premium thing; nullopt (or no probe) while its controller does not exist,
    // which skips the term. The composition root points them at the owning controllers.
    using OwnershipProbe = std::function<std::optional<bool>()>;
    static inline OwnershipProbe HasPurchasedPremiumTrophyRoad;
    static inline OwnershipProbe IsJobOfferPurchased;
    static inline OwnershipProbe IsDoubleRentIncomePurchased;

    // The multipliers in use start from the authored defaults.
    void Initialize();
    void SetRemoteConfig(float trophyRoadMultiplier, float jobOfferMultiplier, float rentX2Multiplier);
    // The sum of the owned terms; 0 when it is 0 or less.
    float GetIAPMultiplier() const;

    float TrophyRoadMultiplier() const { return trophyRoadMultiplier_; }
    float JobOfferMultiplier() const { return jobOfferMultiplier_; }
    float RentX2Multiplier() const { return rentX2Multiplier_; }

  private:
    float trophyRoadMultiplier_ = 0.f;
    float jobOfferMultiplier_ = 0.f;
    float rentX2Multiplier_ = 0.f;
};
HW_JSON_RECORD(IAPAreaCostSettings, defaultTrophyRoadMultiplier, defaultJobOfferMultiplier,
               defaultRentX2Multiplier)

}  // namespace hw::house

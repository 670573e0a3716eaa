#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/PetType.h"
#include "core/progression/TrophyRoadRewardItem.h"
#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::people {

// One pet kind the HUD offers, and what it costs.
struct PetData {
    core::TrophyRoadUnlockFeatureType unlockFeatureType = core::TrophyRoadUnlockFeatureType::None;
    core::PetType petType = core::PetType::None;
    std::string sprite;
    std::int32_t rewardVideosCost = 1;
    std::int32_t hardCurrencyCost = 50;
};
HW_JSON_RECORD(PetData, unlockFeatureType, petType, sprite, rewardVideosCost, hardCurrencyCost)

// The pet offers (content/settings/BuyPetsSettings.json).
struct BuyPetsSettings : platform::ScriptableSingleton<BuyPetsSettings> {
    static constexpr const char* kAssetPath = "BuyPetsSettings";

    std::vector<PetData> petsData;
    // Between a purchase and the next offer.
    float secondsDelayBeforeNextPet = 0;

    // The entries by the score of the first trophy-road point that opens their feature (stable; an entry
    // no point opens goes last).
    static std::vector<PetData> SortedPetsData(const std::vector<PetData>& petsData,
                                               const std::vector<core::TrophyRoadRewardItem>& rewards);
    // The entries in the order the trophy roads of all houses open them.
    std::vector<PetData> OfferOrder() const;

    // Drops entries that name no pet kind or carry a negative cost, and a delay that is negative or not a
    // number, each with a warning.
    void Initialize();
};
HW_JSON_RECORD(BuyPetsSettings, petsData, secondsDelayBeforeNextPet)

}  // namespace hw::people

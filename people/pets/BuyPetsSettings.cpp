/*
 * Checks the authored pet offers and puts them in the order in which the trophy road opens their
 * features. Initialize cleans the data in place, while the sorting works on a copy and leaves the
 * authored order untouched.
 */
#include "people/pets/BuyPetsSettings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "house/settings/SettingsContainer.h"
#include "platform/runtime/Log.h"

namespace hw::people {

void BuyPetsSettings::Initialize() {
    std::erase_if(petsData, [](const PetData& pet) {
        // A cost of zero is accepted; only negative costs are refused.
        const bool valid =
            core::IsPetKind(pet.petType) && pet.rewardVideosCost >= 0 && pet.hardCurrencyCost >= 0;
        if (!valid)
            platform::Log::Warning("BuyPetsSettings: the offer of pet kind " +
                                   std::to_string(static_cast<int>(pet.petType)) + " is refused");
        return !valid;
    });
    // The finite check is needed because NaN < 0 is false, so a NaN delay would pass the second
    // test alone.
    if (!std::isfinite(secondsDelayBeforeNextPet) || secondsDelayBeforeNextPet < 0) {
        platform::Log::Warning("BuyPetsSettings: secondsDelayBeforeNextPet is refused; no delay applies");
        secondsDelayBeforeNextPet = 0;
    }
}

std::vector<PetData> BuyPetsSettings::SortedPetsData(const std::vector<PetData>& petsData,
                                                     const std::vector<core::TrophyRoadRewardItem>& rewards) {
    // The first matching reward in list order counts, not the cheapest: if a feature is listed at
    // 30 and then at 10, its score is 30.
    auto score = [&rewards](const PetData& entry) {
        for (const core::TrophyRoadRewardItem& item : rewards)
            if (item.unlockFeatureType() == entry.unlockFeatureType) return item.scoreCountToUnlock;
        return std::numeric_limits<std::int32_t>::max();
    };
    std::vector<PetData> sorted = petsData;
    // Offers with equal scores keep their authored order, including those at the end that no
    // reward opens.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const PetData& a, const PetData& b) { return score(a) < score(b); });
    return sorted;
}

std::vector<PetData> BuyPetsSettings::OfferOrder() const {
    return SortedPetsData(petsData, house::SettingsContainer::Instance().GetAllTrophyRoadRewards());
}

}  // namespace hw::people

#pragma once

#include <string>

namespace hw::progression {

// The trophy road's preference keys.
struct TrophyRoadPrefsKeys {
    static constexpr const char* Score = "TrophyRoadScore";
    static constexpr const char* LastOpenScore = "LastOpenTrophyRoadScore";
    static constexpr const char* HasPurchasedPremium = "HasPurchasedPremiumTrophyRoad";
    static constexpr const char* UnlockedFeatures = "TrophyRoadUnlockedFeatures";
    static constexpr const char* CollectedData = "TrophyRoadCollectedData";
    static constexpr const char* PremiumCollectedData = "PremiumTrophyRoadCollectedData";
    static constexpr const char* MilestoneHouseCollectedSyncV1 = "TrophyRoadMilestoneHouseCollectedSyncV1";
    static constexpr const char* ShopFeatureUnlockStepToWait = "ShopFeatureUnlock_StepToWait";
    // Present once the player's reward variant is locked.
    static constexpr const char* ActiveVariantIndex = "TrophyRoadActiveVariantIndex";
    static constexpr const char* VariantMigrationV1 = "TrophyRoadVariantMigrationV1";

    // "TrophyRoadCollectedData_House_{0}": one house's free list of an older version.
    static std::string LegacyCollectedDataHouseKey(int house) {
        return "TrophyRoadCollectedData_House_" + std::to_string(house);
    }
};

}  // namespace hw::progression

#pragma once

#include <cstdint>
#include <string>

namespace hw::progression {

// Reads and writes the trophy road's keys in the current preferences store; holds no state.
class TrophyRoadPreferencesStore {
  public:
    std::int32_t GetScore() const;
    void SetScore(std::int32_t score);
    std::int32_t GetLastOpenScore() const;
    void SetLastOpenScore(std::int32_t score);
    // Owned only when the stored value is exactly 1.
    bool HasPurchasedPremium() const;
    void SetPurchasedPremium();
    std::string GetUnlockedFeatures() const;
    void SetUnlockedFeatures(const std::string& json);

    // Empty when absent.
    std::string GetFreeCollectedData() const;
    void SetFreeCollectedData(const std::string& json);
    std::string GetPremiumCollectedData() const;
    void SetPremiumCollectedData(const std::string& json);
    bool HasMilestoneHouseCollectedSyncV1() const;
    void SetMilestoneHouseCollectedSyncV1();

    bool HasLegacyHouseCollectedKey(int house) const;
    std::string GetLegacyHouseCollectedJson(int house) const;
    void DeleteLegacyHouseCollectedKey(int house);

    // The shop unlocker's step index (5 when absent).
    std::int32_t GetShopStepToWait() const;
    void SetShopStepToWait(std::int32_t step);

    // The locked reward variant; the key's presence is the lock.
    bool HasActiveVariantIndex() const;
    std::int32_t GetActiveVariantIndex() const;
    void SetActiveVariantIndex(std::int32_t index);
    bool HasVariantMigrationV1() const;
    void SetVariantMigrationV1();

    // Writes the pending changes of the store.
    void Flush();
};

}  // namespace hw::progression

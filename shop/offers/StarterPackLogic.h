#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/ReactiveProperty.h"

namespace hw::shop {

struct StarterPackPurchaseData;

// The starter pack's two saved records ("StarterPackPurchaseData", "StarterPackCollectData"; instants in
// UTC with "Z"). A missing key, or text that is no record, reads as the default record (the latter logged).
class StarterPackStorage {
  public:
    static constexpr const char* kPurchaseDataKey = "StarterPackPurchaseData";
    static constexpr const char* kCollectDataKey = "StarterPackCollectData";

    struct PurchaseData {
        bool isPurchased = false;
        bool isUnlocked = false;  // the offer has started
        std::int32_t starterPackIndex = 0;
        platform::DateTime unlockFeatureTime = platform::DateTime::MinValue();  // the current pack's start
    };
    struct CollectData {
        std::int32_t dayIndex = -1;  // days collected; 3 = completed, -1 = never taken
        platform::DateTime dateTime = platform::DateTime::MinValue();  // the last collection
    };

    static PurchaseData LoadPurchaseData();
    static CollectData LoadCollectData();
    static void SavePurchaseData(const PurchaseData& data);
    static void SaveCollectData(const CollectData& data);
};

// The starter pack's state and its time arithmetic, on the game clock.
class StarterPackLogic {
  public:
    StarterPackLogic();

    StarterPackStorage::CollectData CollectData;
    StarterPackStorage::PurchaseData PurchaseData;
    const StarterPackPurchaseData* CurrentPack = nullptr;
    const StarterPackPurchaseData* OpenedPack = nullptr;  // what a take and the popup use

    platform::ReadOnlyReactiveProperty<bool> IsPurchased() const { return isPurchased_.AsReadOnly(); }

    static const std::vector<StarterPackPurchaseData>& AllPacks();
    static const StarterPackPurchaseData* GetPack(std::int32_t index);

    void RefreshData(const StarterPackStorage::CollectData& collect,
                     const StarterPackStorage::PurchaseData& purchase);
    // The offer starts now, once.
    void EnsureUnlocked();
    void SetOpenedToCurrent() { OpenedPack = CurrentPack; }
    void SetPurchased(const StarterPackPurchaseData* pack) { CurrentPack = pack; }
    // The next pack starts now; false after the last.
    bool TryAdvancePack();
    // One more day collected now.
    void CollectDay();
    // Seconds until the next day can be collected; zero or below: it can be.
    double GetCollectRemainTime() const;
    platform::DateTime GetDelayExpiry() const;
    platform::DateTime GetPurchaseExpiry() const;
    bool IsPurchaseTimeValid() const;

  private:
    void Derive();

    platform::ReactiveProperty<bool> isPurchased_{false};
};

}  // namespace hw::shop

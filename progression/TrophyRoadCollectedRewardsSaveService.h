#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/model/PlotFieldType.h"
#include "core/progression/TrophyRoadRewardItem.h"
#include "progression/CollectedRewardSaveEntry.h"
#include "progression/TrophyRoadPreferencesStore.h"

namespace hw::progression {

class GlobalFarmProgressionService;
class TrophyRoadWorksContainer;

using CollectedRewardList = std::vector<CollectedRewardSaveEntry>;
using TrophyRoadCatalogue = std::vector<core::TrophyRoadRewardItem>;

// Reads, writes and reconciles the claimed-reward lists of the two tiers against the catalogue; the job
// unlocks of claims are re-applied through the works container and the farm plots of claims handed to the
// farm progression, when there are those.
class TrophyRoadCollectedRewardsSaveService {
  public:
    using FeatureQuery = std::function<bool(core::TrophyRoadUnlockFeatureType)>;
    using FeatureUnlock = std::function<void(core::TrophyRoadUnlockFeatureType)>;

    static constexpr const char* kFeatureStampPrefix = "FeatureUnlockRewardPayload:";

    explicit TrophyRoadCollectedRewardsSaveService(
        std::shared_ptr<TrophyRoadPreferencesStore> store = nullptr,
        std::shared_ptr<TrophyRoadWorksContainer> works = nullptr,
        std::shared_ptr<GlobalFarmProgressionService> farmProgression = nullptr);

    // Writes {"v":2,"items":[...]} to the tier's key.
    void SaveCollectedTrophyRoadData(bool isPremium, const CollectedRewardList& list);
    // The current form as stored; an older index array with stamps from the catalogue; else empty.
    CollectedRewardList LoadCollectedEntriesFromPrefs(const std::string& text, bool isPremium,
                                                      const TrophyRoadCatalogue& catalogue) const;
    // One-time clean-up: milestone claims of the reached house and later ones are dropped.
    static void RemoveMilestoneCollectedEntriesBeyondHouseProgress(
        CollectedRewardList& list, int reachedHouse, const std::vector<std::int32_t>& milestoneIndices);
    // The milestones of the houses left behind read as claimed.
    static void AppendAutoMilestonesForUnlockedHouses(CollectedRewardList& list, int reachedHouse,
                                                      const TrophyRoadCatalogue& catalogue,
                                                      const std::vector<std::int32_t>& milestoneIndices);
    // After every load: feature entries follow their feature, stale entries go, lasting grants are
    // re-applied, features opened elsewhere show as claimed, stamps are refreshed; then persist runs (the
    // owner writes the list and reconciles the farm plots).
    void ReconcileCollectedDataAfterLoad(bool isPremium, CollectedRewardList& list,
                                         const TrophyRoadCatalogue& catalogue,
                                         const FeatureQuery& isFeatureUnlocked,
                                         const FeatureUnlock& ensureFeatureUnlocked,
                                         const std::function<void()>& persist);
    // Farm plots granted by claims, per plot type, free claims then premium ones. Handed to the farm
    // progression when it exists.
    static std::map<core::PlotFieldType, std::int32_t> CountFarmPlots(const CollectedRewardList& freeList,
                                                                      const CollectedRewardList& premiumList,
                                                                      const TrophyRoadCatalogue& catalogue);
    void ReconcileFarmPlotsFromTrophyRoadCollected(const CollectedRewardList& freeList,
                                                   const CollectedRewardList& premiumList,
                                                   const TrophyRoadCatalogue& catalogue);

    // How a claimed list fared against another variant's catalogue.
    struct RemapResult {
        std::int32_t initialCount = 0;
        std::int32_t finalCount = 0;
        std::int32_t droppedStampedCount = 0;
        // A stamped claim that cannot be found again would be lost.
        bool ShouldAbortMigration() const {
            return initialCount > 0 && finalCount < initialCount && droppedStampedCount > 0;
        }
    };
    // Stamped entries follow their stamp to the first point with it; unstamped ones stay while their index
    // still names a rewarded point.
    static RemapResult RemapCollectedEntriesByStamp(const TrophyRoadCatalogue& catalogue,
                                                    CollectedRewardList& list, bool isPremium);
    static void RemapFeatureUnlockCollectedEntries(const TrophyRoadCatalogue& catalogue,
                                                   CollectedRewardList& list, bool isPremium);
    // The first point whose tier unlocks the feature; -1 when none.
    static std::int32_t FindFeatureUnlockRewardIndex(const TrophyRoadCatalogue& catalogue, bool isPremium,
                                                     core::TrophyRoadUnlockFeatureType feature);
    // The catalogue's milestone step indices in step order; the i-th belongs to house i.
    static std::vector<std::int32_t> MilestoneIndices(const TrophyRoadCatalogue& catalogue);
    // Entries for indices, first occurrence kept, stamped from the catalogue (empty outside it).
    // A JSON array of integers; false for anything else.
    static bool TryParseIndexArray(const std::string& text, std::vector<std::int32_t>& out);
    static CollectedRewardList EntriesFromIndices(const std::vector<std::int32_t>& indices, bool isPremium,
                                                  const TrophyRoadCatalogue& catalogue);

  private:
    std::shared_ptr<TrophyRoadPreferencesStore> store_;
    std::shared_ptr<TrophyRoadWorksContainer> works_;
    std::shared_ptr<GlobalFarmProgressionService> farmProgression_;
};

}  // namespace hw::progression

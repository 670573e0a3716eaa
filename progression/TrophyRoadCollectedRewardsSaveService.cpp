/*
 * Stores the claimed trophy-road rewards and keeps them matched to a catalogue that may have
 * changed since they were saved. An entry pairs a catalogue index with a stamp computed from the
 * reward, so a reward that has moved can be found again by its stamp. Loading accepts the current
 * record form or a plain index array; the remap, milestone and reconcile methods then edit the
 * list in place. Free and premium claims are separate lists, and isPremium must match the list
 * passed, because it selects both the reward and the stamp.
 */
#include "progression/TrophyRoadCollectedRewardsSaveService.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "platform/runtime/Json.h"
#include "progression/CollectedRewardsSaveV2.h"
#include "progression/TrophyRoadPayloadStamp.h"
#include "progression/TrophyRoadWorksContainer.h"
#include "progression/farm/GlobalFarmProgressionService.h"

namespace hw::progression {

namespace {

bool InCatalogue(std::int32_t index, const TrophyRoadCatalogue& catalogue) {
    return index >= 0 && static_cast<std::size_t>(index) < catalogue.size();
}

// Null stands for an index outside the catalogue, negative ones included; callers test for it or
// pass it on to the stamp.
const core::TrophyRoadRewardItem* At(std::int32_t index, const TrophyRoadCatalogue& catalogue) {
    return InCatalogue(index, catalogue) ? &catalogue[static_cast<std::size_t>(index)] : nullptr;
}

// Compares the index alone, so an entry with an outdated stamp still counts as present.
bool Contains(const CollectedRewardList& list, std::int32_t index) {
    return std::any_of(list.begin(), list.end(), [index](const auto& e) { return e.index == index; });
}

}  // namespace

// Without a store the service makes its own. works and farmProgression may stay null, and the
// grants that need them are then skipped.
TrophyRoadCollectedRewardsSaveService::TrophyRoadCollectedRewardsSaveService(
    std::shared_ptr<TrophyRoadPreferencesStore> store, std::shared_ptr<TrophyRoadWorksContainer> works,
    std::shared_ptr<GlobalFarmProgressionService> farmProgression)
    : store_(store ? std::move(store) : std::make_shared<TrophyRoadPreferencesStore>()),
      works_(std::move(works)),
      farmProgression_(std::move(farmProgression)) {}

void TrophyRoadCollectedRewardsSaveService::SaveCollectedTrophyRoadData(bool isPremium,
                                                                        const CollectedRewardList& list) {
    // The list replaces the whole stored text of its track; nothing is merged with what was saved
    // before.
    CollectedRewardsSaveV2 save;
    save.items = list;
    const std::string text = platform::Dump(save);
    if (isPremium) {
        store_->SetPremiumCollectedData(text);
    } else {
        store_->SetFreeCollectedData(text);
    }
}

bool TrophyRoadCollectedRewardsSaveService::TryParseIndexArray(const std::string& text,
                                                               std::vector<std::int32_t>& out) {
    std::optional<platform::Json> json = platform::ParseJson(text);
    if (!json || !json->is_array()) return false;
    std::vector<std::int32_t> values;
    for (const auto& element : *json) {
        std::int32_t value = 0;
        if (!platform::json_detail::ReadInteger(element, value)) return false;
        values.push_back(value);
    }
    // Assigned only once each element has been read as an integer, so a failed parse leaves out
    // untouched.
    out = std::move(values);
    return true;
}

CollectedRewardList TrophyRoadCollectedRewardsSaveService::EntriesFromIndices(
    const std::vector<std::int32_t>& indices, bool isPremium, const TrophyRoadCatalogue& catalogue) {
    CollectedRewardList entries;
    std::set<std::int32_t> seen;
    for (std::int32_t index : indices) {
        // The first occurrence wins and order is kept: 3, 0, 3 gives entries for 3 and 0.
        if (!seen.insert(index).second) continue;
        // An index outside the catalogue still gets an entry here; ReconcileCollectedDataAfterLoad
        // is where it is erased.
        entries.push_back({index, TrophyRoadPayloadStamp::Compute(At(index, catalogue), isPremium)});
    }
    return entries;
}

CollectedRewardList TrophyRoadCollectedRewardsSaveService::LoadCollectedEntriesFromPrefs(
    const std::string& text, bool isPremium, const TrophyRoadCatalogue& catalogue) const {
    if (text.empty()) return {};
    CollectedRewardsSaveV2 save;
    save.v = 0;  // absent "v" or "items" is not the current form
    save.items.reset();
    std::vector<std::string> warnings;  // an older text is expected here, not worth a log line
    const char* source = isPremium ? "premium collected rewards" : "free collected rewards";
    // All three must hold. A current record with an empty items list returns here as a valid empty
    // result, while a record without items goes on to the array form.
    if (platform::TryParse(text, save, &warnings, source) && save.v == CollectedRewardsSaveV2::kVersion &&
        save.items)
        return *save.items;
    // The older form is a bare array such as [0,3]. It carries no stamps, so they are computed
    // from the present catalogue; text in neither form loads as an empty list.
    std::vector<std::int32_t> indices;
    if (!TryParseIndexArray(text, indices)) return {};
    return EntriesFromIndices(indices, isPremium, catalogue);
}

void TrophyRoadCollectedRewardsSaveService::RemoveMilestoneCollectedEntriesBeyondHouseProgress(
    CollectedRewardList& list, int reachedHouse, const std::vector<std::int32_t>& milestoneIndices) {
    if (list.empty() || milestoneIndices.empty()) return;
    std::set<std::int32_t> drop;
    // The reached house's own milestone goes too, as that house is not finished: with milestones
    // 9, 19, 29 and reachedHouse 1, entries 19 and 29 are dropped and 9 stays. A negative house
    // counts as 0.
    const std::size_t first = reachedHouse <= 0 ? 0 : static_cast<std::size_t>(reachedHouse);
    for (std::size_t h = first; h < milestoneIndices.size(); ++h) drop.insert(milestoneIndices[h]);
    std::erase_if(list, [&](const auto& e) { return drop.count(e.index) > 0; });
}

void TrophyRoadCollectedRewardsSaveService::AppendAutoMilestonesForUnlockedHouses(
    CollectedRewardList& list, int reachedHouse, const TrophyRoadCatalogue& catalogue,
    const std::vector<std::int32_t>& milestoneIndices) {
    // The counterpart of the removal above: it covers the houses before the reached one. With
    // milestones 9, 19, 29 and reachedHouse 2, entries 9 and 19 are added unless present, stamped
    // as free rewards.
    for (int h = 0; h < reachedHouse && static_cast<std::size_t>(h) < milestoneIndices.size(); ++h) {
        const std::int32_t index = milestoneIndices[static_cast<std::size_t>(h)];
        if (Contains(list, index)) continue;
        list.push_back({index, TrophyRoadPayloadStamp::Compute(At(index, catalogue), false)});
    }
}

std::int32_t TrophyRoadCollectedRewardsSaveService::FindFeatureUnlockRewardIndex(
    const TrophyRoadCatalogue& catalogue, bool isPremium, core::TrophyRoadUnlockFeatureType feature) {
    // The lowest index on the given track wins; a feature offered only on the other track gives
    // -1.
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const auto* payload = catalogue[i].GetPayload<core::FeatureUnlockRewardPayload>(isPremium);
        if (payload && payload->featureType == feature) return static_cast<std::int32_t>(i);
    }
    return -1;
}

// Feature rewards are matched by the feature number in the stamp rather than by the whole stamp.
// An entry is left as it is when its stamp has another form or the catalogue does not offer the
// feature on this track.
void TrophyRoadCollectedRewardsSaveService::RemapFeatureUnlockCollectedEntries(
    const TrophyRoadCatalogue& catalogue, CollectedRewardList& list, bool isPremium) {
    const std::string_view prefix = kFeatureStampPrefix;
    for (CollectedRewardSaveEntry& entry : list) {
        if (!entry.stamp.starts_with(prefix)) continue;
        const std::string_view rest = std::string_view(entry.stamp).substr(prefix.size());
        std::int32_t feature = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), feature);
        // The number must fill the rest of the stamp: after the prefix, 3 is accepted while 3x or
        // nothing at all is passed over.
        if (error != std::errc() || end != rest.data() + rest.size()) continue;
        const std::int32_t index = FindFeatureUnlockRewardIndex(
            catalogue, isPremium, static_cast<core::TrophyRoadUnlockFeatureType>(feature));
        if (index < 0) continue;
        entry.index = index;
        entry.stamp = TrophyRoadPayloadStamp::Compute(At(index, catalogue), isPremium);
    }
}

TrophyRoadCollectedRewardsSaveService::RemapResult
TrophyRoadCollectedRewardsSaveService::RemapCollectedEntriesByStamp(const TrophyRoadCatalogue& catalogue,
                                                                    CollectedRewardList& list,
                                                                    bool isPremium) {
    RemapResult result;
    result.initialCount = static_cast<std::int32_t>(list.size());
    // With no catalogue nothing can be matched, so the list is emptied; only stamped entries are
    // reported as dropped.
    if (catalogue.empty()) {
        result.droppedStampedCount = static_cast<std::int32_t>(
            std::count_if(list.begin(), list.end(), [](const auto& e) { return !e.stamp.empty(); }));
        list.clear();
        return result;
    }
    // Runs from the back so that erasing entry i does not shift the entries still to be visited.
    for (std::size_t i = list.size(); i-- > 0;) {
        CollectedRewardSaveEntry& entry = list[i];
        // Without a stamp the index is all there is to go by, so the entry stays only if that item
        // has a reward on this track. Its removal is not counted in droppedStampedCount.
        if (entry.stamp.empty()) {
            const core::TrophyRoadRewardItem* item = At(entry.index, catalogue);
            if (!item || !item->HasReward(isPremium))
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        std::int32_t found = -1;
        // The stamp decides and the saved index is ignored: an entry saved at 4 whose reward now
        // sits at 7 gets index 7. The first equal stamp wins.
        for (std::size_t p = 0; p < catalogue.size() && found < 0; ++p)
            if (TrophyRoadPayloadStamp::Compute(&catalogue[p], isPremium) == entry.stamp)
                found = static_cast<std::int32_t>(p);
        if (found >= 0) {
            entry.index = found;
        } else {
            ++result.droppedStampedCount;
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    RemapFeatureUnlockCollectedEntries(catalogue, list, isPremium);
    // The two counts can differ by more than droppedStampedCount: 5 entries losing one stamped and
    // one unstamped end with initialCount 5, finalCount 3 and droppedStampedCount 1.
    result.finalCount = static_cast<std::int32_t>(list.size());
    return result;
}

// Indices come out in catalogue order, and the milestone methods read position h in such a list as
// the milestone of house h.
std::vector<std::int32_t> TrophyRoadCollectedRewardsSaveService::MilestoneIndices(
    const TrophyRoadCatalogue& catalogue) {
    std::vector<std::int32_t> indices;
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        if (catalogue[i].goalType == core::TrophyRoadGoalType::Milestone)
            indices.push_back(static_cast<std::int32_t>(i));
    return indices;
}

void TrophyRoadCollectedRewardsSaveService::ReconcileCollectedDataAfterLoad(
    bool isPremium, CollectedRewardList& list, const TrophyRoadCatalogue& catalogue,
    const FeatureQuery& isFeatureUnlocked, const FeatureUnlock& ensureFeatureUnlocked,
    const std::function<void()>& persist) {
    // Must come before the erase: a feature reward that has moved is pointed at its new index
    // first, or it would be judged by the old one and could be lost.
    RemapFeatureUnlockCollectedEntries(catalogue, list, isPremium);
    std::erase_if(list, [&](const auto& e) {
        const core::TrophyRoadRewardItem* item = At(e.index, catalogue);
        return !item || !item->HasReward(isPremium);
    });

    // Lasting grants are re-applied, newest claim first.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        // The index needs no check because the erase above left only entries inside the catalogue.
        const core::TrophyRoadRewardItem& item = catalogue[static_cast<std::size_t>(it->index)];
        if (const auto* feature = item.GetPayload<core::FeatureUnlockRewardPayload>(isPremium)) {
            if (ensureFeatureUnlocked) ensureFeatureUnlocked(feature->featureType);
        } else if (const auto* work = item.GetPayload<core::WorkTypeRewardPayload>(isPremium)) {
            if (works_ && work->workType != core::WorkType::None) works_->UnlockWorkType(work->workType);
        }
        // Crops come back through the farm's own save service once it exists.
    }

    // A feature opened by other means (the shop unlocker, a tutorial) shows its reward as claimed.
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        const auto* feature = catalogue[i].GetPayload<core::FeatureUnlockRewardPayload>(isPremium);
        // The Contains test prevents a second entry for a claimed reward; without a query no entry
        // is added.
        if (!feature || Contains(list, index) || !isFeatureUnlocked ||
            !isFeatureUnlocked(feature->featureType))
            continue;
        list.push_back({index, TrophyRoadPayloadStamp::Compute(&catalogue[i], isPremium)});
        if (ensureFeatureUnlocked) ensureFeatureUnlocked(feature->featureType);
    }

    // Gives entries that came without a stamp, or with an outdated one, the stamp of their present
    // item, so that a later remap can follow the reward if it moves.
    for (CollectedRewardSaveEntry& entry : list)
        if (const core::TrophyRoadRewardItem* item = At(entry.index, catalogue))
            entry.stamp = TrophyRoadPayloadStamp::Compute(item, isPremium);

    // Comes last so that what is stored includes the new indices, added entries and fresh stamps.
    // It runs even when nothing changed.
    if (persist) persist();
}

// Adds up both tracks by plot type, one per claimed entry: two free entries and one premium entry
// of the same type give 3. Entries outside the catalogue or without a plot reward add nothing, and
// a type with no claims has no key.
std::map<core::PlotFieldType, std::int32_t> TrophyRoadCollectedRewardsSaveService::CountFarmPlots(
    const CollectedRewardList& freeList, const CollectedRewardList& premiumList,
    const TrophyRoadCatalogue& catalogue) {
    std::map<core::PlotFieldType, std::int32_t> counts;
    auto count = [&](const CollectedRewardList& list, bool isPremium) {
        for (const CollectedRewardSaveEntry& entry : list) {
            const core::TrophyRoadRewardItem* item = At(entry.index, catalogue);
            const auto* plot = item ? item->GetPayload<core::FarmPlotRewardPayload>(isPremium) : nullptr;
            if (plot && plot->plotFieldType != core::PlotFieldType::None) ++counts[plot->plotFieldType];
        }
    };
    count(freeList, false);
    count(premiumList, true);
    return counts;
}

// Hands over totals recounted from both lists, not what was added since the last call, so both
// lists must be complete.
void TrophyRoadCollectedRewardsSaveService::ReconcileFarmPlotsFromTrophyRoadCollected(
    const CollectedRewardList& freeList, const CollectedRewardList& premiumList,
    const TrophyRoadCatalogue& catalogue) {
    // A road without a farm progression (a test's) reconciles nothing.
    if (farmProgression_)
        farmProgression_->ReconcileGrantedFromTrophyRoad(CountFarmPlots(freeList, premiumList, catalogue));
}

}  // namespace hw::progression

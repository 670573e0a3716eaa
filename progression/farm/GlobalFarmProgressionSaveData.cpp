/*
 * Does the counting behind the farm's plot record. Granted and consumed plots sit in two separate
 * lists, and the remaining number is worked out from both on demand, never stored. Writers go
 * through Entry, which adds a missing type, while readers use CountOf and leave the lists
 * untouched.
 */
#include "progression/farm/GlobalFarmProgressionSaveData.h"

#include <algorithm>

namespace hw::progression {

namespace {

PlotCountData* Find(std::vector<PlotCountData>& list, core::PlotFieldType type) {
    auto it =
        std::find_if(list.begin(), list.end(), [type](const auto& e) { return e.plotFieldType == type; });
    return it == list.end() ? nullptr : &*it;
}

std::int32_t CountOf(const std::vector<PlotCountData>& list, core::PlotFieldType type) {
    auto it =
        std::find_if(list.begin(), list.end(), [type](const auto& e) { return e.plotFieldType == type; });
    return it == list.end() ? 0 : it->count;
}

// The reference points into the vector, so it holds only until the list grows again; the callers
// use it at once.
PlotCountData& Entry(std::vector<PlotCountData>& list, core::PlotFieldType type) {
    if (PlotCountData* found = Find(list, type)) return *found;
    list.push_back({type, 0});
    return list.back();
}

}  // namespace

void GlobalFarmProgressionSaveData::AddGranted(core::PlotFieldType type, std::int32_t amount) {
    if (amount <= 0) return;
    Entry(grantedPlots, type).count += amount;
}

bool GlobalFarmProgressionSaveData::TryConsume(core::PlotFieldType type) {
    if (!HasRemaining(type)) return false;
    Entry(consumedPlots, type).count += 1;
    return true;
}

std::int32_t GlobalFarmProgressionSaveData::GetRemaining(core::PlotFieldType type) const {
    // Consumed may exceed granted, since RaiseConsumedTo does not look at the granted count: 3
    // granted and 4 consumed give 0, not -1.
    return std::max(GetGranted(type) - GetConsumed(type), 0);
}

std::int32_t GlobalFarmProgressionSaveData::GetGranted(core::PlotFieldType type) const {
    return CountOf(grantedPlots, type);
}

std::int32_t GlobalFarmProgressionSaveData::GetConsumed(core::PlotFieldType type) const {
    return CountOf(consumedPlots, type);
}

bool GlobalFarmProgressionSaveData::SetGranted(core::PlotFieldType type, std::int32_t expected) {
    expected = std::max(expected, 0);
    bool changed = false;
    if (expected != GetGranted(type)) {
        Entry(grantedPlots, type).count = expected;
        changed = true;
    }
    // Keeps consumed within the new granted count. With 5 granted, 4 consumed and expected 2, both
    // end at 2 and nothing remains.
    if (PlotCountData* consumed = Find(consumedPlots, type); consumed && consumed->count > expected)
        consumed->count = expected;
    return changed;
}

bool GlobalFarmProgressionSaveData::RaiseConsumedTo(core::PlotFieldType type, std::int32_t used) {
    // The count only moves up here, so a smaller or equal number leaves the record alone.
    if (used <= GetConsumed(type)) return false;
    Entry(consumedPlots, type).count = used;
    return true;
}

void GlobalFarmProgressionSaveData::MigrateLegacyIfNeeded() {
    // Any newer entry blocks the migration, so a second call cannot overwrite counts that have
    // since changed. The legacy list itself is kept.
    if (!grantedPlots.empty() || !consumedPlots.empty() || legacyAvailablePlots.empty()) return;
    grantedPlots = legacyAvailablePlots;
    consumedPlots.clear();
}

}  // namespace hw::progression

/*
 * Owns the plot record in memory and connects it to storage and to listeners. The operations that
 * report a change follow one order: alter the record, save it, then publish the plot type, so a
 * listener that reads the service back sees counts that are already stored. The event carries just
 * the type, and listeners have to ask for the numbers.
 */
#include "progression/farm/GlobalFarmProgressionService.h"

#include <algorithm>
#include <vector>

namespace hw::progression {

// A null persistence is replaced by a default one, so persistence_ can be used without a check.
GlobalFarmProgressionService::GlobalFarmProgressionService(
    std::shared_ptr<GlobalFarmProgressionPersistence> persistence)
    : persistence_(persistence ? std::move(persistence)
                               : std::make_shared<GlobalFarmProgressionPersistence>()) {
    // With nothing loaded the record stays empty. Migration has to come after loading, and its
    // result is written with the next save.
    if (auto loaded = persistence_->Load()) saveData_ = std::move(*loaded);
    saveData_.MigrateLegacyIfNeeded();
}

void GlobalFarmProgressionService::Save() {
    persistence_->Save(saveData_);
}

void GlobalFarmProgressionService::AddAvailableTrophyRoadPlot(core::PlotFieldType plotType,
                                                              std::int32_t amount) {
    saveData_.AddGranted(plotType, amount);
    Save();
    onAvailableTrophyRoadPlotsChanged_.OnNext(plotType);
}

bool GlobalFarmProgressionService::HasAvailableTrophyRoadPlots(core::PlotFieldType plotType) const {
    return saveData_.HasRemaining(plotType);
}

std::int32_t GlobalFarmProgressionService::AvailableTrophyRoadPlots(core::PlotFieldType plotType) const {
    return saveData_.GetRemaining(plotType);
}

std::int32_t GlobalFarmProgressionService::ConsumedTrophyRoadPlots(core::PlotFieldType plotType) const {
    return saveData_.GetConsumed(plotType);
}

bool GlobalFarmProgressionService::TryConsumeTrophyRoadPlot(core::PlotFieldType plotType) {
    // A refusal returns before the save and the event, so a failed attempt leaves no trace.
    if (!saveData_.TryConsume(plotType)) return false;
    Save();
    onAvailableTrophyRoadPlotsChanged_.OnNext(plotType);
    return true;
}

void GlobalFarmProgressionService::SyncConsumedTrophyRoadPlots(core::PlotFieldType plotType,
                                                               std::int32_t used) {
    if (!saveData_.RaiseConsumedTo(plotType, used)) return;
    Save();
    onAvailableTrophyRoadPlotsChanged_.OnNext(plotType);
}

void GlobalFarmProgressionService::ReconcileGrantedFromTrophyRoad(
    const std::map<core::PlotFieldType, std::int32_t>& expected) {
    // Changed types are gathered first, so there is one save for the whole pass and no event
    // before all counts are final. With 1 plot of type A and 3 of type B granted and only A
    // expected, at 2, A becomes 2, B becomes 0 and both are published. A type is listed once,
    // because setting the same count again returns false.
    std::vector<core::PlotFieldType> changed;
    for (const auto& [type, count] : expected)
        if (saveData_.SetGranted(type, count)) changed.push_back(type);
    auto clearMissing = [&](const std::vector<PlotCountData>& list) {
        // A copy: SetGranted may append to the list walked.
        const std::vector<PlotCountData> entries = list;
        for (const PlotCountData& entry : entries)
            if (!expected.contains(entry.plotFieldType) && saveData_.SetGranted(entry.plotFieldType, 0))
                changed.push_back(entry.plotFieldType);
    };
    clearMissing(saveData_.grantedPlots);
    // Covers types that have a consumed entry but no granted one; their consumed count drops to 0.
    clearMissing(saveData_.consumedPlots);
    if (changed.empty()) return;
    Save();
    for (core::PlotFieldType type : changed) onAvailableTrophyRoadPlotsChanged_.OnNext(type);
}

}  // namespace hw::progression

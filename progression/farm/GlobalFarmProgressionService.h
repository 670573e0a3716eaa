#pragma once

#include <map>
#include <memory>

#include "platform/runtime/Inject.h"
#include "platform/runtime/Observable.h"
#include "platform/runtime/Subject.h"
#include "progression/farm/GlobalFarmProgressionPersistence.h"

namespace hw::progression {

// The farm plots trophy-road rewards have granted, per plot type, and how many of them the farm has set
// up. Loaded when made; each change is saved at once and its type published.
class GlobalFarmProgressionService {
  public:
    using Inject = platform::Deps<GlobalFarmProgressionPersistence>;
    explicit GlobalFarmProgressionService(std::shared_ptr<GlobalFarmProgressionPersistence> persistence);

    // amount > 0 grows the granted count; saved and published whatever the amount.
    void AddAvailableTrophyRoadPlot(core::PlotFieldType plotType, std::int32_t amount);
    bool HasAvailableTrophyRoadPlots(core::PlotFieldType plotType) const;
    std::int32_t AvailableTrophyRoadPlots(core::PlotFieldType plotType) const;
    // One plot used when one remains (saved, published); false and no write otherwise.
    bool TryConsumeTrophyRoadPlot(core::PlotFieldType plotType);
    // The farm holds `used` trophy-road plots of the type: the consumed count is raised to them, so a record
    // rebuilt after damage does not hand the same plots out twice.
    void SyncConsumedTrophyRoadPlots(core::PlotFieldType plotType, std::int32_t used);
    std::int32_t ConsumedTrophyRoadPlots(core::PlotFieldType plotType) const;
    // The granted counts become exactly the plot rewards of the claimed lists (absent types count 0).
    void ReconcileGrantedFromTrophyRoad(const std::map<core::PlotFieldType, std::int32_t>& expected);

    platform::Observable<core::PlotFieldType> OnAvailableTrophyRoadPlotsChanged() const {
        return onAvailableTrophyRoadPlotsChanged_.AsObservable();
    }
    const GlobalFarmProgressionSaveData& Data() const { return saveData_; }

  private:
    void Save();

    std::shared_ptr<GlobalFarmProgressionPersistence> persistence_;
    GlobalFarmProgressionSaveData saveData_;
    platform::Subject<core::PlotFieldType> onAvailableTrophyRoadPlotsChanged_;
};

}  // namespace hw::progression

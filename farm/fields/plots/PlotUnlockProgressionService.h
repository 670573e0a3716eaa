#pragma once

#include <memory>

#include "platform/engine/EngineEvent.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::progression {
class GlobalFarmProgressionService;
}

namespace hw::farm {

class MoreFieldsOfferController;
class PlotEntity;
class PlotView;
class PlotsRegistry;

// Opens the farm's locked plots: bought ones one by one, trophy-road ones as their rewards arrive, and the
// expansion field types all at once once owned.
class PlotUnlockProgressionService {
  public:
    using Inject =
        platform::Deps<PlotsRegistry, progression::GlobalFarmProgressionService, MoreFieldsOfferController>;
    PlotUnlockProgressionService(std::shared_ptr<PlotsRegistry> registry,
                                 std::shared_ptr<progression::GlobalFarmProgressionService> farmProgression,
                                 std::shared_ptr<MoreFieldsOfferController> moreFields);
    ~PlotUnlockProgressionService();
    PlotUnlockProgressionService(const PlotUnlockProgressionService&) = delete;
    PlotUnlockProgressionService& operator=(const PlotUnlockProgressionService&) = delete;

    // Brings the made plots in line with the trophy road and the expansions, and follows their changes.
    void Initialize();
    // A locked plot of the farm opens (state change and unlock event); others are ignored.
    void UnlockPlot(PlotView* plotView);
    void UnlockPlot(PlotEntity& plot);
    // Every trophy-road plot of a type counts as used once open: the farm's plots and the progression's
    // counts agree, whichever of the two saves was lost; then open plots remain to be handed out.
    void ReconcileTrophyRoadPlots();
    void ReconcileFieldExpansions();

    platform::EngineEvent<PlotEntity&>& OnPlotUnlocked() { return onPlotUnlocked_; }

  private:
    std::shared_ptr<PlotsRegistry> registry_;
    std::shared_ptr<progression::GlobalFarmProgressionService> farmProgression_;
    std::shared_ptr<MoreFieldsOfferController> moreFields_;
    platform::EngineEvent<PlotEntity&> onPlotUnlocked_;
    platform::CompositeDisposable subscriptions_;
    bool reconciling_ = false;
};

}  // namespace hw::farm

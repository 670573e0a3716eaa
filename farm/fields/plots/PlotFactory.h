#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/Inject.h"

namespace hw::ui {
class WorldToUIFollower;
}

namespace hw::farm {

class IPlotTimerPersistenceService;
class LocationView;
class PlotGrowingTimerPresenter;
class PlotSaveService;
class PlotSkipService;
class PlotsRegistry;

// Makes the farm's plots from its layout and their saved states: each plot's bed in the scene, its timer
// over it, and its entity in the registry.
class PlotFactory {
  public:
    using Inject = platform::Deps<PlotSaveService, IPlotTimerPersistenceService, PlotsRegistry, LocationView,
                                  ui::WorldToUIFollower, PlotSkipService>;
    PlotFactory(std::shared_ptr<PlotSaveService> save, std::shared_ptr<IPlotTimerPersistenceService> timers,
                std::shared_ptr<PlotsRegistry> registry, std::shared_ptr<LocationView> location,
                std::shared_ptr<ui::WorldToUIFollower> follower, std::shared_ptr<PlotSkipService> skips);

    // Once per farm visit; a plot the save does not know starts as its layout says (open when free).
    void CreatePlots();
    // The plots' timers start: a plot whose time ran out while away ripens now.
    void InitializePlots();

  private:
    std::shared_ptr<PlotSaveService> save_;
    std::shared_ptr<IPlotTimerPersistenceService> timers_;
    std::shared_ptr<PlotsRegistry> registry_;
    std::shared_ptr<LocationView> location_;
    std::shared_ptr<ui::WorldToUIFollower> follower_;
    std::shared_ptr<PlotSkipService> skips_;
    std::vector<std::shared_ptr<PlotGrowingTimerPresenter>> presenters_;
};

}  // namespace hw::farm

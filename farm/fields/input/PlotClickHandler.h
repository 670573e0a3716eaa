#pragma once

#include <memory>

#include "farm/fields/input/IWorldClickHandler.h"
#include "platform/runtime/Inject.h"

namespace hw::farm {

class IPlotActionMenuProvider;
class PlotBuyViewsController;
class PlotsRegistry;

// A tap on a plot: a locked one opens as its price says, any other opens its action menu (a ripe one gives
// a crop).
class PlotClickHandler final : public IWorldClickHandler {
  public:
    using Inject = platform::Deps<PlotsRegistry, IPlotActionMenuProvider, PlotBuyViewsController>;
    PlotClickHandler(std::shared_ptr<PlotsRegistry> registry, std::shared_ptr<IPlotActionMenuProvider> menus,
                     std::shared_ptr<PlotBuyViewsController> buyViews)
        : registry_(std::move(registry)), menus_(std::move(menus)), buyViews_(std::move(buyViews)) {}

    int Priority() const override;
    bool TryHandleClick(platform::Camera& camera, const platform::Ray& ray) override;

  private:
    std::shared_ptr<PlotsRegistry> registry_;
    std::shared_ptr<IPlotActionMenuProvider> menus_;
    std::shared_ptr<PlotBuyViewsController> buyViews_;
};

}  // namespace hw::farm

/*
 * Declares the handler that turns a tapped plot view into an immediate harvest or a menu of
 * actions. It keeps no record of an open menu itself: that is asked of the menu service, while the
 * registry, barn and tooltip serve the tap.
 */
#pragma once

#include <memory>
#include <vector>

#include "farm/fields/plots/IPlotActionMenuProvider.h"
#include "farm/fields/plots/IPlotClickAction.h"
#include "platform/runtime/Inject.h"

namespace hw::farm {

class InventoryService;
class FarmTooltip;
class PlotsRegistry;
class SelectPlotActionService;

class PlotActionMenuProvider final : public IPlotActionMenuProvider {
  public:
    using Actions = std::vector<std::shared_ptr<IPlotClickAction>>;
    using Inject =
        platform::Deps<PlotsRegistry, SelectPlotActionService, Actions, InventoryService, FarmTooltip>;
    PlotActionMenuProvider(std::shared_ptr<PlotsRegistry> registry,
                           std::shared_ptr<SelectPlotActionService> menu, Actions actions,
                           std::shared_ptr<InventoryService> barn, std::shared_ptr<FarmTooltip> tooltip);

    void OpenActionMenuForPlot(PlotView* plotView, IPlotClickAction* showTooltipForAction) override;
    bool TryGetActionUI(const IPlotClickAction* action, IPlotActionUI*& ui) const override;
    // The registered action of a kind.
    IPlotClickAction* ActionOf(PlotActionKind kind) const;

  private:
    std::shared_ptr<PlotsRegistry> registry_;
    // May be null: ripe plots can still be harvested, but no menu opens and no button is found.
    std::shared_ptr<SelectPlotActionService> menu_;
    // Order matters twice: the menu receives the available actions in it, and ActionOf returns the
    // first match.
    Actions actions_;
    std::shared_ptr<InventoryService> barn_;
    std::shared_ptr<FarmTooltip> tooltip_;
};

}  // namespace hw::farm

#pragma once

namespace hw::farm {

class IPlotActionUI;
class IPlotClickAction;
class PlotView;

class IPlotActionMenuProvider {
  public:
    virtual ~IPlotActionMenuProvider() = default;
    // A ripe plot gives a crop at once when the barn has room (else says it is full); any other unlocked
    // plot opens its action menu, the given action marked for a tooltip.
    virtual void OpenActionMenuForPlot(PlotView* plotView, IPlotClickAction* showTooltipForAction) = 0;
    virtual bool TryGetActionUI(const IPlotClickAction* action, IPlotActionUI*& ui) const = 0;
};

}  // namespace hw::farm

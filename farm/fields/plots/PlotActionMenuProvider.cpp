/*
 * Decides from a plot's state what a tap on it does. An unknown or locked plot is ignored, a ripe
 * one is harvested without a menu, and for the rest the available actions go to the menu service.
 * That service also answers which button belongs to an action.
 */
#include "farm/fields/plots/PlotActionMenuProvider.h"

#include "farm/fields/FarmTooltip.h"
#include "farm/fields/barn/InventoryService.h"
#include "farm/fields/plots/IPlotClickAction.h"
#include "farm/fields/plots/PlotView.h"
#include "farm/fields/plots/PlotsRegistry.h"
#include "farm/fields/plots/SelectPlotActionService.h"

namespace hw::farm {

PlotActionMenuProvider::PlotActionMenuProvider(std::shared_ptr<PlotsRegistry> registry,
                                               std::shared_ptr<SelectPlotActionService> menu, Actions actions,
                                               std::shared_ptr<InventoryService> barn,
                                               std::shared_ptr<FarmTooltip> tooltip)
    : registry_(std::move(registry)),
      menu_(std::move(menu)),
      actions_(std::move(actions)),
      barn_(std::move(barn)),
      tooltip_(std::move(tooltip)) {}

IPlotClickAction* PlotActionMenuProvider::ActionOf(PlotActionKind kind) const {
    // Null entries are skipped and the first action of the kind wins; callers must expect nullptr
    // when there is none.
    for (const auto& action : actions_)
        if (action && action->Kind() == kind) return action.get();
    return nullptr;
}

void PlotActionMenuProvider::OpenActionMenuForPlot(PlotView* plotView,
                                                   IPlotClickAction* showTooltipForAction) {
    std::shared_ptr<PlotEntity> plot = registry_ ? registry_->Find(plotView) : nullptr;
    if (!plot || plot->State() == PlotStateType::Locked) return;
    if (plot->State() == PlotStateType::Ready) {
        // Without a barn a ripe plot is treated as if the barn were full. The check is for one
        // crop, the same amount the collect action then adds.
        if (barn_ && barn_->CanAdd(1)) {
            if (IPlotClickAction* collect = ActionOf(PlotActionKind::Collect)) collect->Execute(*plot);
        } else if (tooltip_) {
            tooltip_->Show("farm_barn_full", &plotView->transform());
        }
        // A ripe plot stops here whether or not a crop was taken, so its menu never opens.
        return;
    }
    std::vector<IPlotClickAction*> available;
    // The order of actions_ is kept. An empty plot below the top level, for example, offers Plant
    // and Upgrade, a growing one Upgrade and Remove.
    for (const auto& action : actions_)
        if (action && action->Kind() != PlotActionKind::Collect && action->IsAvailable(*plot))
            available.push_back(action.get());
    if (!menu_) return;
    // The hint is handed over before the menu is shown; a null hint makes no call and so clears
    // nothing set earlier.
    if (showTooltipForAction) menu_->SetHintActionOverrides(showTooltipForAction);
    menu_->ShowMenu(*plot, available);
}

bool PlotActionMenuProvider::TryGetActionUI(const IPlotClickAction* action, IPlotActionUI*& ui) const {
    // Without a menu service the answer is false and ui keeps the value the caller gave it.
    return menu_ && menu_->TryGetActionUI(action, ui);
}

}  // namespace hw::farm

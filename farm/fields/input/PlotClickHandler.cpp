/*
 * Finds the plot under a tap and sends it to the buy flow if locked, or to the action menu
 * otherwise.
 */
#include "farm/fields/input/PlotClickHandler.h"

#include "farm/fields/FarmConfig.h"
#include "farm/fields/input/WorldRaycastProvider.h"
#include "farm/fields/plots/IPlotActionMenuProvider.h"
#include "farm/fields/plots/PlotBuyViewsController.h"
#include "farm/fields/plots/PlotView.h"
#include "farm/fields/plots/PlotsRegistry.h"

namespace hw::farm {

int PlotClickHandler::Priority() const {
    return FarmConfig::Instance().PlotClickPriority;
}

bool PlotClickHandler::TryHandleClick(platform::Camera&, const platform::Ray& ray) {
    PlotView* view = WorldRaycastProvider().FindHit<PlotView>(ray, FarmConfig::Instance().RaycastDistance);
    std::shared_ptr<PlotEntity> plot = registry_ ? registry_->Find(view) : nullptr;
    // A view that the registry does not know, or a missing registry, leaves the tap to the next
    // handler. Past this point the tap is taken, even if the service that would act on it is
    // absent.
    if (!plot) return false;
    if (plot->State() == PlotStateType::Locked) {
        if (buyViews_) buyViews_->OnLockedPlotTapped(*plot);
    } else if (menus_) {
        menus_->OpenActionMenuForPlot(view, nullptr);
    }
    return true;
}

}  // namespace hw::farm

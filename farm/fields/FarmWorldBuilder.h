#pragma once

namespace hw::platform {
class Transform;
}
namespace hw::ui {
class MovePointFeedbackView;
class WorldToUIFollower;
}  // namespace hw::ui

namespace hw::farm {

struct FarmLayout;
struct PlotLayout;
class LocationView;
class PlotActionMenuView;
class PlotBuyView;
class PlotView;
class UIGrowingPlotTimerView;
class UIStorageView;

// The farm scene as the layout places it, for a 1080x1920 portrait screen:
//
//   Farm                 LocationView: Ground (FarmGround, the field's collider), Plots (one bed a plot,
//   built
//                        by the plot factory), Barn (BarnView, its collider and WidgetPoint),
//                        PeopleSpawnPoints, IdlePoints (FarmIdlePointsProvider), HudOfferWorldPoints,
//                        OrdersPoolResetTimerAnchor
//   FarmWorldUI          the canvas under the HUD (sorting -5) whose ViewRoot holds the views over the
//                        world: plot timers ("PlotTimer_..."), plot tags ("PlotTag_..."), the barn widget
//                        ("StorageView") and the plot menu ("PlotActionMenu" with Plant, Upgrade, Remove)
//                        over its full-screen Blocker
LocationView& BuildFarmLocation(const FarmLayout& layout);
// The canvas of the views over the world, with the plot menu and the barn widget.
ui::WorldToUIFollower& BuildFarmWorldInterface(LocationView& location);

// A plot's bed "Plot_{Field}_{id}" under the plots root: its collider, tag and timer points, work points.
PlotView& BuildPlotObject(platform::Transform& plotsRoot, const PlotLayout& plot, float size);
// A plot's countdown "PlotTimer_{Field}_{id}" and its tag "PlotTag_{Field}_{id}", named after its bed.
UIGrowingPlotTimerView& BuildGrowingPlotTimerView(platform::Transform& viewRoot, const PlotView& plot);
PlotBuyView& BuildPlotBuyView(platform::Transform& viewRoot, const PlotView& plot);

}  // namespace hw::farm

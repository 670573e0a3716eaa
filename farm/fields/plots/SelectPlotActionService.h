#pragma once

#include <memory>
#include <vector>

#include "farm/fields/plots/IPlotClickAction.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Inject.h"

namespace hw::ui {
class WorldToUIFollower;
}

namespace hw::farm {

class PlotActionMenuView;
class PlotEntity;
class PlotView;

// The plot menu of the farm visit: which plot has it open and with which actions, and the action a
// tutorial marks as hinted.
class SelectPlotActionService {
  public:
    using Inject = platform::Deps<PlotActionMenuView, ui::WorldToUIFollower>;
    SelectPlotActionService(std::shared_ptr<PlotActionMenuView> menu,
                            std::shared_ptr<ui::WorldToUIFollower> follower);
    ~SelectPlotActionService();
    SelectPlotActionService(const SelectPlotActionService&) = delete;
    SelectPlotActionService& operator=(const SelectPlotActionService&) = delete;

    // Opens the menu over the plot with a button per action given (in their order); none: nothing opens.
    void ShowMenu(PlotEntity& plot, const std::vector<IPlotClickAction*>& actions);
    void HideMenu();

    bool IsActionMenuVisible() const { return visible_; }
    PlotView* CurrentPlotWithMenu() const;
    IPlotClickAction* HintActionOverrides() const { return hint_; }
    void SetHintActionOverrides(IPlotClickAction* action) { hint_ = action; }
    // The open menu's button of the action.
    bool TryGetActionUI(const IPlotClickAction* action, IPlotActionUI*& ui) const;

  private:
    void Choose(PlotActionKind kind);

    // The scene's menu, which the scene may destroy before this service.
    platform::WeakRef<PlotActionMenuView> menu_;
    std::shared_ptr<ui::WorldToUIFollower> follower_;
    std::weak_ptr<PlotEntity> plot_;
    std::vector<IPlotClickAction*> actions_;
    IPlotClickAction* hint_ = nullptr;
    bool visible_ = false;
};

}  // namespace hw::farm

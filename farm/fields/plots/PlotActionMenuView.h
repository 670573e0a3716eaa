#pragma once

#include <vector>

#include "farm/fields/FollowingView.h"
#include "farm/fields/plots/IPlotClickAction.h"

namespace hw::platform {
class Button;
class GameObject;
}  // namespace hw::platform

namespace hw::farm {

// One button of the plot menu, for one kind of action.
class PlotActionButtonView : public platform::Component, public IPlotActionUI {
  public:
    PlotActionKind kind = PlotActionKind::Plant;
    platform::Button* button = nullptr;
    platform::GameObject* hint = nullptr;  // the ring a tutorial's hint shows

    platform::Button* Button() const override { return button; }
};

// The menu over a tapped plot: one button per action of the plot's state, over a blocker that closes it
// when the player taps elsewhere.
class PlotActionMenuView : public FollowingView<> {
  public:
    // Authored.
    platform::GameObject* blocker = nullptr;
    platform::Button* blockerButton = nullptr;
    std::vector<PlotActionButtonView*> buttons;

    PlotActionButtonView* ButtonOf(PlotActionKind kind) const;
};

}  // namespace hw::farm

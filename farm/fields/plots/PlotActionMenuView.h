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

// The menu over a tapped plot: one button per action of the plot's state, stacked upward from the plot
// so that a plot at the screen's edge keeps its menu on screen, over a blocker that closes it when the
// player taps elsewhere.
class PlotActionMenuView : public FollowingView<> {
  public:
    // Authored.
    platform::GameObject* blocker = nullptr;
    platform::Button* blockerButton = nullptr;
    std::vector<PlotActionButtonView*> buttons;
    float firstButtonY = 0;  // the lowest shown button's height over the plot
    float buttonStep = 0;    // from one shown button to the next

    PlotActionButtonView* ButtonOf(PlotActionKind kind) const;
    // Shows the buttons of these kinds, in the order of `buttons`, one above the other.
    void ShowButtons(const std::vector<PlotActionKind>& kinds, const IPlotClickAction* hinted);
};

}  // namespace hw::farm

#pragma once

#include "farm/fields/FollowingView.h"

namespace hw::platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace hw::platform

namespace hw::farm {

// The countdown over a growing plot, with its button to skip the wait.
class UIGrowingPlotTimerView : public FollowingView<ui::IWorldPositionFollowerWithDistanceScale> {
  public:
    // Authored.
    platform::Text* timerLabel = nullptr;
    platform::Image* cropIcon = nullptr;
    platform::Button* hcButton = nullptr;
    platform::GameObject* tutorialMask = nullptr;

    // The view shrinks with the camera's distance; the zoom-out value is not used.
    void ApplyFarmPlotDistanceScale(float distanceScaleMultiplier, float zoomOut01) override;
};

// A plot's timer view while one is shown.
class IPlotGrowingTimerPresenter {
  public:
    virtual ~IPlotGrowingTimerPresenter() = default;
    virtual bool TryGetGrowingTimerView(UIGrowingPlotTimerView*& view) const = 0;
};

}  // namespace hw::farm

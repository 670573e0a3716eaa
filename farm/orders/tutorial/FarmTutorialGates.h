#pragma once

#include <memory>

#include "farm/fields/input/IWorldClickHandler.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Inject.h"

namespace hw::farm {

class PlotView;

// The one plot whose taps pass the tutorial's world-input blocker.
class IFarmTutorialAllowedTargets {
  public:
    virtual ~IFarmTutorialAllowedTargets() = default;
    virtual void SetAllowedPlotView(PlotView* plotView) = 0;
    virtual void Clear() = 0;
};

// While the tutorial runs (phases 1 to 9) it takes every world tap, above every other handler, but those on
// the allowed plot (or a child of it).
class FarmTutorialInputBlocker final : public IFarmTutorialAllowedTargets, public IWorldClickHandler {
  public:
    static constexpr float kRaycastDistance = 500;

    using Inject = platform::Deps<>;
    void SetAllowedPlotView(PlotView* plotView) override;
    void Clear() override { allowedPlotView_ = nullptr; }
    PlotView* AllowedPlotView() const { return allowedPlotView_.Get(); }

    int Priority() const override;
    bool TryHandleClick(platform::Camera& camera, const platform::Ray& ray) override;

  private:
    platform::WeakRef<PlotView> allowedPlotView_;
};

// Whether the next timer-skip popup of a plot is the tutorial's free one.
class IFarmTutorialTimerSkipPresentation {
  public:
    virtual ~IFarmTutorialTimerSkipPresentation() = default;
    virtual bool IsFarmPlotSkipTutorialActive() const = 0;
    virtual void SetFarmPlotSkipTutorialActive(bool active) = 0;
};

class FarmTutorialTimerSkipPresentation final : public IFarmTutorialTimerSkipPresentation {
  public:
    using Inject = platform::Deps<>;
    bool IsFarmPlotSkipTutorialActive() const override { return active_; }
    void SetFarmPlotSkipTutorialActive(bool active) override { active_ = active; }

  private:
    bool active_ = false;
};

}  // namespace hw::farm

#pragma once

#include <functional>
#include <memory>

#include "farm/fields/plots/PlotEntity.h"
#include "farm/fields/plots/UIGrowingPlotTimerView.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"

namespace hw::ui {
class WorldToUIFollower;
}

namespace hw::farm {

// A plot's countdown: shown over the plot while it grows, refreshed every second, and the plot ripens when
// its timer runs out. The skip button hands the plot to onSkip.
class PlotGrowingTimerPresenter final : public IPlotScopeService, public IPlotGrowingTimerPresenter {
  public:
    PlotGrowingTimerPresenter(std::weak_ptr<PlotEntity> plot, UIGrowingPlotTimerView* view,
                              ui::WorldToUIFollower* follower, std::function<void(PlotEntity&)> onSkip);
    ~PlotGrowingTimerPresenter() override;
    PlotGrowingTimerPresenter(const PlotGrowingTimerPresenter&) = delete;
    PlotGrowingTimerPresenter& operator=(const PlotGrowingTimerPresenter&) = delete;

    // Follows the plot from now on.
    void Initialize();
    bool TryGetGrowingTimerView(UIGrowingPlotTimerView*& view) const override;
    // Ripens a plot whose time is up and shows the time left.
    void Refresh();

  private:
    std::weak_ptr<PlotEntity> plot_;
    platform::WeakRef<UIGrowingPlotTimerView> view_;
    platform::WeakRef<ui::WorldToUIFollower> follower_;
    std::function<void(PlotEntity&)> onSkip_;
    platform::CompositeDisposable subscriptions_;
    bool shown_ = false;
};

}  // namespace hw::farm

#pragma once

#include <memory>
#include <vector>

#include "farm/fields/FarmLayout.h"
#include "farm/fields/plots/PlotData.h"
#include "farm/fields/plots/PlotStateTransition.h"

namespace hw::farm {

class PlotView;

// A service that belongs to one plot (its grow-timer presenter); found through the plots registry.
class IPlotScopeService {
  public:
    virtual ~IPlotScopeService() = default;
};

// One plot of the farm: its saved state, where and how it lies, its scene object and its state moves.
class PlotEntity : public std::enable_shared_from_this<PlotEntity> {
  public:
    PlotEntity(PlotData data, PlotLayout layout) : data_(data), layout_(layout) {}
    PlotEntity(const PlotEntity&) = delete;
    PlotEntity& operator=(const PlotEntity&) = delete;

    PlotData& Data() { return data_; }
    const PlotData& Data() const { return data_; }
    const PlotLayout& Layout() const { return layout_; }
    PlotView* View() const { return view_; }
    void SetView(PlotView* view) { view_ = view; }
    farm::PlotStateTransition& PlotStateTransition() const { return *transition_; }
    void SetStateTransition(std::unique_ptr<farm::PlotStateTransition> transition) {
        transition_ = std::move(transition);
    }
    PlotStateType State() const { return transition_ ? transition_->CurrentState() : PlotStateType::Locked; }

    void AddScopeService(std::shared_ptr<IPlotScopeService> service) { scope_.push_back(std::move(service)); }
    const std::vector<std::shared_ptr<IPlotScopeService>>& ScopeServices() const { return scope_; }

  private:
    PlotData data_;
    PlotLayout layout_;
    PlotView* view_ = nullptr;
    std::unique_ptr<farm::PlotStateTransition> transition_;
    std::vector<std::shared_ptr<IPlotScopeService>> scope_;
};

}  // namespace hw::farm

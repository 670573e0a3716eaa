#pragma once

#include <memory>

#include "farm/fields/plots/IPlotClickAction.h"
#include "platform/runtime/Inject.h"

namespace hw::services {
class AnalyticsController;
}

namespace hw::farm {

class FarmPopups;
class FarmTooltip;
class InventoryService;
class SetupGrowObjectPopupController;

// The plot menu's four actions, registered in the farm scope in this order.

// Plants an empty plot: opens the seed popup for it.
class SetupGrowObjectClickAction final : public IPlotClickAction {
  public:
    using Inject = platform::Deps<SetupGrowObjectPopupController>;
    explicit SetupGrowObjectClickAction(std::shared_ptr<SetupGrowObjectPopupController> seeds)
        : seeds_(std::move(seeds)) {}
    PlotActionKind Kind() const override { return PlotActionKind::Plant; }
    bool IsAvailable(const PlotEntity& plot) const override;
    void Execute(PlotEntity& plot) override;

  private:
    std::shared_ptr<SetupGrowObjectPopupController> seeds_;
};

// Takes one crop off a ripe plot into the barn, or says the barn is full.
class CollectPlotClickAction final : public IPlotClickAction {
  public:
    using Inject = platform::Deps<InventoryService, FarmTooltip, services::AnalyticsController>;
    CollectPlotClickAction(std::shared_ptr<InventoryService> barn, std::shared_ptr<FarmTooltip> tooltip,
                           std::shared_ptr<services::AnalyticsController> analytics)
        : barn_(std::move(barn)), tooltip_(std::move(tooltip)), analytics_(std::move(analytics)) {}
    PlotActionKind Kind() const override { return PlotActionKind::Collect; }
    bool IsAvailable(const PlotEntity& plot) const override;
    void Execute(PlotEntity& plot) override;

  private:
    std::shared_ptr<InventoryService> barn_;
    std::shared_ptr<FarmTooltip> tooltip_;
    std::shared_ptr<services::AnalyticsController> analytics_;
};

// Makes a plot grow faster for hard currency (popup 804), while a faster level remains.
class UpgradePlotClickAction final : public IPlotClickAction {
  public:
    using Inject = platform::Deps<FarmPopups>;
    explicit UpgradePlotClickAction(std::shared_ptr<FarmPopups> popups) : popups_(std::move(popups)) {}
    PlotActionKind Kind() const override { return PlotActionKind::Upgrade; }
    bool IsAvailable(const PlotEntity& plot) const override;
    void Execute(PlotEntity& plot) override;

  private:
    std::shared_ptr<FarmPopups> popups_;
};

// Clears a growing plot after a confirmation (popup 806); the seed is lost.
class RemoveGrowingPlotClickAction final : public IPlotClickAction {
  public:
    using Inject = platform::Deps<FarmPopups>;
    explicit RemoveGrowingPlotClickAction(std::shared_ptr<FarmPopups> popups) : popups_(std::move(popups)) {}
    PlotActionKind Kind() const override { return PlotActionKind::Remove; }
    bool IsAvailable(const PlotEntity& plot) const override;
    void Execute(PlotEntity& plot) override;

  private:
    std::shared_ptr<FarmPopups> popups_;
};

}  // namespace hw::farm

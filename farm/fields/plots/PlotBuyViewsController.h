#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/model/PlotFieldType.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::platform {
class Transform;
}
namespace hw::ui {
class WorldToUIFollower;
}

namespace hw::farm {

class BuyPlotService;
class FarmTooltip;
class FarmTrophyRoad;
class PlotBuyView;
class PlotEntity;
class PlotsRegistry;

// What opens the farm's expansion popups (808 and 809).
class IFieldExpansionOpener {
  public:
    virtual ~IFieldExpansionOpener() = default;
    virtual void OpenExpansion(core::PlotFieldType fieldType) = 0;
};

// The tags over the locked plots, one a plot while it is locked; a tap on one (or on its plot) opens the
// plot as its price says. The farm tutorial suppresses them while it runs.
class PlotBuyViewsController {
  public:
    using Inject = platform::Deps<PlotsRegistry, BuyPlotService, FarmTrophyRoad, IFieldExpansionOpener,
                                  FarmTooltip, ui::WorldToUIFollower>;
    PlotBuyViewsController(std::shared_ptr<PlotsRegistry> registry, std::shared_ptr<BuyPlotService> buy,
                           std::shared_ptr<FarmTrophyRoad> trophyRoad,
                           std::shared_ptr<IFieldExpansionOpener> expansions,
                           std::shared_ptr<FarmTooltip> tooltip,
                           std::shared_ptr<ui::WorldToUIFollower> follower);
    ~PlotBuyViewsController();
    PlotBuyViewsController(const PlotBuyViewsController&) = delete;
    PlotBuyViewsController& operator=(const PlotBuyViewsController&) = delete;

    // Makes the tags and follows the plots' unlocks.
    void SetupBuyViews();
    void SetSuppressed(bool suppressed);
    bool IsSuppressed() const { return suppressed_; }
    // A tap on a locked plot or its tag.
    void OnLockedPlotTapped(PlotEntity& plot);

  private:
    struct Tag {
        std::weak_ptr<PlotEntity> plot;
        PlotBuyView* view = nullptr;
    };
    void Refresh(Tag& tag) const;

    std::shared_ptr<PlotsRegistry> registry_;
    std::shared_ptr<BuyPlotService> buy_;
    std::shared_ptr<FarmTrophyRoad> trophyRoad_;
    std::shared_ptr<IFieldExpansionOpener> expansions_;
    std::shared_ptr<FarmTooltip> tooltip_;
    std::shared_ptr<ui::WorldToUIFollower> follower_;
    std::vector<Tag> tags_;
    platform::CompositeDisposable subscriptions_;
    bool suppressed_ = false;
};

}  // namespace hw::farm

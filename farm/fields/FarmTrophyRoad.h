#pragma once

#include <functional>
#include <memory>

#include "core/model/GrowObjectType.h"
#include "core/model/PlotFieldType.h"
#include "platform/runtime/Inject.h"

namespace hw::core {
class TrophyRoadRewardItem;
}
namespace hw::progression {
class TrophyRoadController;
}

namespace hw::farm {

// Shows the trophy road at the point whose reward opens a locked crop or plot of the farm.
class FarmTrophyRoad {
  public:
    using Inject = platform::Deps<progression::TrophyRoadController>;
    explicit FarmTrophyRoad(std::shared_ptr<progression::TrophyRoadController> trophyRoad)
        : trophyRoad_(std::move(trophyRoad)) {}

    // False, opening nothing, when no point of the road grants it.
    bool OpenAtCrop(core::GrowObjectType crop) const;
    bool OpenAtPlot(core::PlotFieldType fieldType) const;
    // The first point (free tier, else premium) granting what the predicate accepts; -1 for none.
    std::int32_t FindStep(
        const std::function<bool(const core::TrophyRoadRewardItem&, bool isPremium)>& grants) const;

  private:
    bool OpenAt(std::int32_t step) const;

    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
};

}  // namespace hw::farm

#pragma once

#include <memory>

#include "platform/runtime/Inject.h"
#include "shop/grants/IPurchaseStrategy.h"

namespace hw::core {
class StatItemsApplier;
}

namespace hw::shop {

// The premium trophy road (the key is not read): the premium track becomes owned, which pays its premium
// points from then on, and the advert's listed rewards are paid once ("trophy_road_premium", from the
// middle of the screen). Every way to take it runs this one step; once owned it is refused.
class PremiumTrophyRoadPurchaseStrategy final : public IPurchaseStrategy {
  public:
    static constexpr const char* kPlacement = "trophy_road_premium";

    using Inject = platform::Deps<core::StatItemsApplier>;
    explicit PremiumTrophyRoadPurchaseStrategy(std::shared_ptr<core::StatItemsApplier> statItemsApplier);

    bool TryExecute(const std::string& offerKey) override;

  private:
    std::shared_ptr<core::StatItemsApplier> statItemsApplier_;
};

}  // namespace hw::shop

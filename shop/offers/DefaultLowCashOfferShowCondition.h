#pragma once

#include <memory>

#include "platform/runtime/Inject.h"
#include "shop/offers/ILowCashOfferShowCondition.h"

namespace hw::house {
class HousesContainer;
}

namespace hw::shop {

// Any house after the first; in the first house, once its settings' AreaToUnlock is open (or while no
// house is loaded).
class DefaultLowCashOfferShowCondition final : public ILowCashOfferShowCondition {
  public:
    using Inject = platform::Deps<house::HousesContainer>;
    explicit DefaultLowCashOfferShowCondition(std::shared_ptr<house::HousesContainer> houses);

    bool CanShow() override;

  private:
    std::shared_ptr<house::HousesContainer> houses_;
};

}  // namespace hw::shop

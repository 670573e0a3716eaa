#pragma once

#include <memory>

#include "platform/runtime/Inject.h"
#include "shop/grants/IPurchaseStrategy.h"

namespace hw::core {
class StatItemsApplier;
}

namespace hw::shop {

// A house's unlock offer: the offer with the key pays its items ("house_gift_pack", from the middle of
// the screen) and is recorded as over, through the unlock-offer controller or, without one, straight in
// its saved records. An offer already over is refused and pays nothing, so a second take grants nothing.
class HouseGiftPurchaseStrategy final : public IPurchaseStrategy {
  public:
    static constexpr const char* kPlacement = "house_gift_pack";

    using Inject = platform::Deps<core::StatItemsApplier>;
    explicit HouseGiftPurchaseStrategy(std::shared_ptr<core::StatItemsApplier> statItemsApplier);

    bool TryExecute(const std::string& offerKey) override;

  private:
    std::shared_ptr<core::StatItemsApplier> statItemsApplier_;
};

}  // namespace hw::shop

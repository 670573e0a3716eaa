#pragma once

#include <memory>

#include "platform/runtime/Inject.h"
#include "shop/grants/IPurchaseStrategy.h"

namespace hw::core {
class MoneyController;
}

namespace hw::shop {

class LowCashOfferManager;

// The low-cash offers: the tier with the key pays its amount ("low_cash_pack") and the offer rests and
// moves a tier up, through the manager or, without one, in its saved state. False for a key no tier has.
class LowCashPurchaseStrategy final : public IPurchaseStrategy {
  public:
    static constexpr const char* kPlacement = "low_cash_pack";

    // The manager may be absent.
    LowCashPurchaseStrategy(std::shared_ptr<core::MoneyController> money,
                            std::shared_ptr<LowCashOfferManager> manager);

    bool TryExecute(const std::string& offerKey) override;

  private:
    std::shared_ptr<core::MoneyController> money_;
    std::shared_ptr<LowCashOfferManager> manager_;
};

}  // namespace hw::shop

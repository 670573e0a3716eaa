#pragma once

#include <memory>

#include "platform/runtime/Inject.h"
#include "shop/grants/IPurchaseStrategy.h"

namespace hw::core {
class MoneyController;
}

namespace hw::shop {

// The shop's money packs: the pack with the key pays its count ("cash_pack"), the coins flying from the
// middle of the screen. False for a key no pack has.
class CashPackPurchaseStrategy final : public IPurchaseStrategy {
  public:
    static constexpr const char* kPlacement = "cash_pack";

    using Inject = platform::Deps<core::MoneyController>;
    explicit CashPackPurchaseStrategy(std::shared_ptr<core::MoneyController> money);

    bool TryExecute(const std::string& offerKey) override;

  private:
    std::shared_ptr<core::MoneyController> money_;
};

}  // namespace hw::shop

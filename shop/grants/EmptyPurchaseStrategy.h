#pragma once

#include "shop/grants/IPurchaseStrategy.h"

namespace hw::shop {

// The step of the offers their taker grants itself (hard-currency, ticket and energy packs): it only
// reports success.
class EmptyPurchaseStrategy final : public IPurchaseStrategy {
  public:
    bool TryExecute(const std::string&) override { return true; }
};

}  // namespace hw::shop

#pragma once

#include <string>

namespace hw::shop {

// The grant step of one offer kind: what taking the offer adds to the player and records. The taker runs
// it with the key of the offer taken (through OfferPurchase); true when the grant was applied.
class IPurchaseStrategy {
  public:
    virtual ~IPurchaseStrategy() = default;
    virtual bool TryExecute(const std::string& offerKey) = 0;
};

}  // namespace hw::shop

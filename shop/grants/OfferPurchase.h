#pragma once

#include <functional>
#include <memory>
#include <string>

namespace hw::shop {

class IPurchaseStrategy;

// Taking an offer: the store is asked to pay for the offer's key, then the grant step of the offer's kind
// runs with that key, and `done` hears whether the grant was applied. A payment the store declines runs
// no step; a step that throws is logged and counts as not applied (nothing it did is rolled back).
class OfferPurchase {
  public:
    // Asks the store for the key and calls back with whether it counts as paid.
    using Pay = std::function<void(const std::string& offerKey, std::function<void(bool)> paid)>;

    explicit OfferPurchase(Pay pay);

    void Take(std::shared_ptr<IPurchaseStrategy> step, const std::string& offerKey,
              std::function<void(bool)> done = nullptr);

  private:
    Pay pay_;
};

}  // namespace hw::shop

#pragma once

#include "shop/grants/IPurchaseStrategy.h"

namespace hw::shop {

// A starter pack: the pack with the key becomes the taken one and its first day collectable at once
// (a fresh collect record, day 0 at the smallest date), through the starter-pack controller when there
// is one, else straight in its saved records. Pays nothing itself: the days pay when collected. A pack
// taken already is refused, so its days are never reset by a second take.
class StarterPackPurchaseStrategy final : public IPurchaseStrategy {
  public:
    bool TryExecute(const std::string& offerKey) override;
};

}  // namespace hw::shop

#pragma once

#include "house/buying/BuyAreaGroundButtonView.h"
#include "house/buying/GroundViewPoolService.h"

namespace hw::house {

// Hands out the ground buy buttons.
class BuyAreaUIService : public GroundViewPoolService<BuyAreaUIService, BuyAreaGroundButtonView> {
  public:
    static constexpr const char* kPoolRootName = "[BuyAreaButtons_Pool]";
};

}  // namespace hw::house

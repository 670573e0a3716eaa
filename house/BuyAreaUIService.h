#pragma once

#include "house/BuyAreaGroundButtonView.h"
#include "house/GroundViewPoolService.h"

namespace hw::house {

// Hands out the ground buy buttons.
class BuyAreaUIService : public GroundViewPoolService<BuyAreaUIService, BuyAreaGroundButtonView> {
  public:
    static constexpr const char* kPoolRootName = "[BuyAreaButtons_Pool]";
};

}  // namespace hw::house

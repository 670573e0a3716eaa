#pragma once

#include "house/buying/GroundViewPoolService.h"
#include "house/buying/LockedAreaGroundButtonView.h"

namespace hw::house {

// Hands out the ground views that mark the next locked area.
class LockedNextAreaUIService
    : public GroundViewPoolService<LockedNextAreaUIService, LockedAreaGroundButtonView> {
  public:
    static constexpr const char* kPoolRootName = "[LockedAreaButtons_Pool]";
};

}  // namespace hw::house

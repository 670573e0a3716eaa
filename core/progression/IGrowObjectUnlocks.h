#pragma once

#include "core/model/GrowObjectType.h"

namespace hw::core {

// The crops the player may plant; the trophy road's crop rewards add to them. The farm keeps them.
class IGrowObjectUnlocks {
  public:
    virtual ~IGrowObjectUnlocks() = default;
    // Adds the crop and saves when it was new.
    virtual void UnlockGrowObjectType(GrowObjectType type) = 0;
    virtual bool IsGrowObjectUnlocked(GrowObjectType type) const = 0;
};

}  // namespace hw::core

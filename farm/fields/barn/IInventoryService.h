#pragma once

#include <cstdint>

#include "core/model/GrowObjectType.h"
#include "platform/runtime/Observable.h"
#include "platform/runtime/Unit.h"

namespace hw::farm {

// The barn: the harvested crops, up to its capacity in all.
class IInventoryService {
  public:
    virtual ~IInventoryService() = default;
    // 0 for a crop the barn does not hold.
    virtual std::int32_t GetItemCount(core::GrowObjectType type) const = 0;
    // Adds and saves when the whole count fits; otherwise false and nothing changes.
    virtual bool TryAdd(core::GrowObjectType type, std::int32_t count) = 0;
    // Nothing for a count of 0 or less; never below 0 (the crop goes at 0); saves.
    virtual void Remove(core::GrowObjectType type, std::int32_t count) = 0;
    // After every add or removal.
    virtual platform::Observable<platform::Unit> OnInventoryChanged() const = 0;
};

}  // namespace hw::farm

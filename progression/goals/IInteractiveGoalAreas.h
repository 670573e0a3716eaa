#pragma once

#include <cstdint>
#include <optional>

#include "core/model/AreaType.h"
#include "platform/engine/Math.h"

namespace hw::progression {

// What the daily goals ask of the house shown about the room of an interactive goal. The furniture's
// actions live above this folder, so the composition root gives the answer that can see them.
class IInteractiveGoalAreas {
  public:
    virtual ~IInteractiveGoalAreas() = default;
    // The first area, in the house's order, whose furniture offers the action; None when none does.
    virtual core::AreaType AreaOfAction(std::int32_t actionType) const = 0;
    virtual bool IsAreaFullUnlocked(core::AreaType area) const = 0;
    // How many places the area's group comes after the group of the area bought next (negative: before
    // it); nothing when no area is left to buy or either group is not in the catalogue.
    virtual std::optional<int> PlacesAfterNextToUnlock(core::AreaType area) const = 0;
    // Where the first piece of furniture that offers the action stands in a bought room; nothing when
    // none does.
    virtual std::optional<platform::Vector3> PositionOfAction(std::int32_t actionType) const = 0;
};

}  // namespace hw::progression

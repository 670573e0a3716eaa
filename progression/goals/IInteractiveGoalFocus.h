#pragma once

#include <cstdint>
#include <string>

namespace hw::progression {

// How a story goal's focus shows the player the furniture of an interactive goal. The furniture's actions
// and the camera's focus on a piece live above this folder, so the composition root gives the answer that
// can see them.
class IInteractiveGoalFocus {
  public:
    virtual ~IInteractiveGoalFocus() = default;
    // The action of that type offered now by a piece of the house shown (the rooms bought last first): its
    // tooltip on and the camera's focus on its piece. False when no piece offers it.
    virtual bool FocusOnRoomObjectAction(std::int32_t actionType) = 0;
    // The action type's name, for the logs.
    virtual std::string ActionTypeName(std::int32_t actionType) const = 0;
};

}  // namespace hw::progression

#pragma once

namespace hw::core {

// The house scene's person-to-person actions as the house sees them: handed to the room objects that
// start one, and cancelled when the player leaves the house.
class IP2PActionsController {
  public:
    virtual ~IP2PActionsController() = default;
    // Cancels every running person-to-person action.
    virtual void DisposePeopleActions() = 0;
};

}  // namespace hw::core

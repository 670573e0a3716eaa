#pragma once

namespace hw::life {

// Person-to-person actions. Until they exist there is nothing running to cancel.
class P2PActionsController {
  public:
    // Cancels every running person-to-person action.
    void DisposePeopleActions() {}
};

}  // namespace hw::life

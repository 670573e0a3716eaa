#pragma once

#include "platform/engine/Component.h"

namespace hw::life {

class P2PActionsController;

// A chase set-up of a room object; the house hands it the person-to-person controller once it is built.
class ChaseFullyAnimatedInteractiveObjectSetup : public platform::Component {
  public:
    void Initialize(P2PActionsController* controller) { controller_ = controller; }
    P2PActionsController* Controller() const { return controller_; }

  private:
    P2PActionsController* controller_ = nullptr;
};

}  // namespace hw::life

#pragma once

#include "platform/engine/Component.h"

namespace hw::core {
class IP2PActionsController;
}

namespace hw::house {

// A chase set-up of a room object; the house hands it the person-to-person controller once it is built.
class ChaseFullyAnimatedInteractiveObjectSetup : public platform::Component {
  public:
    void Initialize(core::IP2PActionsController* controller) { controller_ = controller; }
    core::IP2PActionsController* Controller() const { return controller_; }

  private:
    core::IP2PActionsController* controller_ = nullptr;
};

}  // namespace hw::house

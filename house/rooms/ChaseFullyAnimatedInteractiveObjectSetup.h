#pragma once

#include "platform/engine/Component.h"

namespace hw::life {
class P2PActionsController;
}  // namespace hw::life

namespace hw::house {

// A chase set-up of a room object; the house hands it the person-to-person controller once it is built.
class ChaseFullyAnimatedInteractiveObjectSetup : public platform::Component {
  public:
    void Initialize(life::P2PActionsController* controller) { controller_ = controller; }
    life::P2PActionsController* Controller() const { return controller_; }

  private:
    life::P2PActionsController* controller_ = nullptr;
};

}  // namespace hw::house

#pragma once

#include <vector>

#include "life/actions/P2PActionSetup.h"

namespace hw::platform {
class Transform;
}

namespace hw::life {

// A place where one person chases the other: the younger runs a loop of points, the elder follows.
class ChaseInteractiveObjectSetup : public P2PActionSetup {
  public:
    // Authored: at least three; the younger runs a loop over all but the last, where the elder waits.
    std::vector<platform::Transform*> PathPoints;

  protected:
    void Announce(P2PActionsController& controller, bool spawned) override;
};

}  // namespace hw::life

#pragma once

#include <vector>

#include "life/actions/P2PActionSetup.h"

namespace hw::life {

// A place where a chase is played as two authored animations: spot 0 the younger's, spot 1 the elder's.
class ChaseFullyAnimatedInteractiveObjectSetup : public P2PActionSetup {
  public:
  protected:
    void Announce(P2PActionsController& controller, bool spawned) override;
};

}  // namespace hw::life

#pragma once

#include <cstdint>

#include "life/actions/P2PActionSetup.h"

namespace hw::life {

enum class InteractionSide : std::int32_t { Any = 0, Left = 1, Right = 2 };

// A place prepared for two (a bed): a left and a right spot; places of lower priority are tried first.
class SexInteractiveObjectSetup : public P2PActionSetup {
  public:
    // Authored.
    int Priority = 0;
    InteractionSide MaleInteractionSide = InteractionSide::Any;

  protected:
    void Announce(P2PActionsController& controller, bool spawned) override;
};

}  // namespace hw::life

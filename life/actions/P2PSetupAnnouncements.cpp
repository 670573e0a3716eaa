/*
 * Routes each kind of setup to its own pair of streams, so a controller hears only about places it
 * can use. The base setup calls these when it starts and when it is destroyed.
 */
#include "life/P2PActionsController.h"
#include "life/actions/ChaseFullyAnimatedInteractiveObjectSetup.h"
#include "life/actions/ChaseInteractiveObjectSetup.h"
#include "life/actions/SexInteractiveObjectSetup.h"

namespace hw::life {

// Each kind of place on the streams of its own kind.

void ChaseInteractiveObjectSetup::Announce(P2PActionsController& controller, bool spawned) {
    (spawned ? controller.SpawnedChaseInteractiveObjectSetupSubject()
             : controller.DespawnedChaseInteractiveObjectSetupSubject())
        .OnNext(this);
}

// ChaseP2PFullyAnimatedActionController returns these same two streams from Spawned and Despawned,
// which is how its list of places stays current.
void ChaseFullyAnimatedInteractiveObjectSetup::Announce(P2PActionsController& controller, bool spawned) {
    (spawned ? controller.SpawnedChaseFullyAnimatedInteractiveObjectSetupSubject()
             : controller.DespawnedChaseFullyAnimatedInteractiveObjectSetupSubject())
        .OnNext(this);
}

void SexInteractiveObjectSetup::Announce(P2PActionsController& controller, bool spawned) {
    (spawned ? controller.SpawnedSexInteractiveObjectSetupSubject()
             : controller.DespawnedSexInteractiveObjectSetupSubject())
        .OnNext(this);
}

}  // namespace hw::life

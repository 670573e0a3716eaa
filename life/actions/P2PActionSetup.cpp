/*
 * Keeps a place's list of required objects current and tells the controller when the place comes
 * and goes. Withdrawal depends on an earlier announcement, so the two stay paired.
 */
#include "life/actions/P2PActionSetup.h"

#include "life/P2PActionsController.h"
#include "life/actions/InteractiveObjectsHolder.h"

namespace hw::life {

bool P2PActionSetup::AreObjectsFree(const people::Person* a, const people::Person* b) const {
    // An empty list leaves the place free, and null entries pass IsFree.
    for (const house::InteractiveObject* object : InteractiveObjectsToCheckAvailability)
        if (!InteractiveObjectsHolder::IsFree(object, a, b)) return false;
    return true;
}

void P2PActionSetup::ReplaceInteractiveObject(const house::InteractiveObject* replaced,
                                              house::InteractiveObject* replacement) {
    for (house::InteractiveObject*& object : InteractiveObjectsToCheckAvailability)
        if (object == replaced) object = replacement;
    // Drops the replaced object when it has no successor, along with any entries that were already
    // null.
    std::erase(InteractiveObjectsToCheckAvailability, nullptr);
}

void P2PActionSetup::Start() {
    if (P2PActionsController* controller = P2PActionsController::Instance()) {
        // Set only when a controller exists; otherwise OnDestroy has nothing to withdraw.
        announced_ = true;
        Announce(*controller, true);
    }
}

void P2PActionSetup::OnDestroy() {
    if (!announced_) return;
    announced_ = false;
    if (P2PActionsController* controller = P2PActionsController::Instance()) Announce(*controller, false);
}

}  // namespace hw::life

/*
 * Opens room buying through the unlocker, when there is one, and runs the callback within the same
 * call, without waiting for the player.
 */
#include "tutorials/ftue/TutorialRoomUnlock.h"

#include <utility>

#include "life/hudflow/IRoomsBuildingUnlocker.h"

namespace hw::tutorials {

TutorialRoomUnlock::TutorialRoomUnlock(std::shared_ptr<life::IRoomsBuildingUnlocker> roomsBuilding)
    : roomsBuilding_(std::move(roomsBuilding)) {}

void TutorialRoomUnlock::Activate(std::function<void()> callback) {
    if (roomsBuilding_) roomsBuilding_->UnlockRoomsBuilding();
    if (callback) callback();
}

}  // namespace hw::tutorials

/*
 * Runs a pet's visit to a spot: StartAction marks it taken before the walk begins, arrival runs
 * Activate, and Complete calls back and then frees it through the virtual Dispose.
 */
#include "house/settings/BasePetAction.h"

#include <utility>

#include "house/settings/IPetActionUser.h"
#include "platform/engine/WeakRef.h"

namespace hw::house {

void BasePetAction::StartAction(IPetActionUser& pet, std::function<void()> callback) {
    IsActionActive = true;
    pet_ = &pet;
    callback_ = std::move(callback);
    if (!actionPoint) {
        Activate();
        return;
    }
    // The walk may outlast the spot or its booking: the weak reference covers destruction, the
    // flag a Dispose on the way.
    platform::WeakRef<BasePetAction> self(this);
    pet.MoveToPoint(*actionPoint, [self] {
        if (BasePetAction* spot = self.Get(); spot && spot->IsActionActive) spot->Activate();
    });
}

void BasePetAction::Complete() {
    // Moved out first, so the callback runs once at most and stays intact if it leads to a
    // Dispose.
    std::function<void()> callback = std::exchange(callback_, nullptr);
    if (callback) callback();
    Dispose();
}

void BasePetAction::Dispose() {
    IsActionActive = false;
    pet_ = nullptr;
    callback_ = nullptr;
}

}  // namespace hw::house

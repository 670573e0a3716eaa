/*
 * Draws random pet spots, either from the whole list just for a position or from the free ones for
 * actual use.
 */
#include "house/settings/PetHouseActionsContainer.h"

#include "house/settings/BasePetAction.h"
#include "platform/runtime/Random.h"

namespace hw::house {

// Taken spots count as well. Drawing an empty entry, or a spot without an action point, also gives
// nullptr.
platform::Transform* PetHouseActionsContainer::GetRandActionPoint() const {
    if (petActions.empty()) return nullptr;
    house::BasePetAction* action =
        petActions[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(petActions.size())))];
    return action ? action->ActionPoint() : nullptr;
}

// Filtering first keeps the draw even among the free spots. The spot is not reserved here: it
// counts as free until its StartAction runs.
bool PetHouseActionsContainer::TryGetActionForPet(house::BasePetAction*& petAction) const {
    std::vector<house::BasePetAction*> free;
    for (house::BasePetAction* action : petActions)
        if (action && !action->IsActionActive) free.push_back(action);
    if (free.empty()) {
        petAction = nullptr;
        return false;
    }
    petAction = free[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(free.size())))];
    return true;
}

}  // namespace hw::house

#include "house/settings/PetHouseActionsContainer.h"

#include "people/pets/BasePetAction.h"
#include "platform/runtime/Random.h"

namespace hw::house {

platform::Transform* PetHouseActionsContainer::GetRandActionPoint() const {
    if (petActions.empty()) return nullptr;
    people::BasePetAction* action =
        petActions[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(petActions.size())))];
    return action ? action->ActionPoint() : nullptr;
}

bool PetHouseActionsContainer::TryGetActionForPet(people::BasePetAction*& petAction) const {
    std::vector<people::BasePetAction*> free;
    for (people::BasePetAction* action : petActions)
        if (action && !action->IsActionActive) free.push_back(action);
    if (free.empty()) {
        petAction = nullptr;
        return false;
    }
    petAction = free[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(free.size())))];
    return true;
}

}  // namespace hw::house

/*
 * Keeps a list of action pointers without duplicates, compared by address; nothing here owns or
 * dereferences them.
 */
#include "people/person/NotForHouseSimulationActionsContainer.h"

#include <algorithm>

namespace hw::people {

void NotForHouseSimulationActionsContainer::AddLiveAction(const BaseLiveAction* action) {
    if (action && !HasAction(action)) actions_.push_back(action);
}

// An unlisted action or nullptr leaves the list as it is.
void NotForHouseSimulationActionsContainer::RemoveLiveAction(const BaseLiveAction* action) {
    actions_.erase(std::remove(actions_.begin(), actions_.end(), action), actions_.end());
}

bool NotForHouseSimulationActionsContainer::HasAction(const BaseLiveAction* action) const {
    return std::find(actions_.begin(), actions_.end(), action) != actions_.end();
}

}  // namespace hw::people

#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace hw::house {
class BasePetAction;
}  // namespace hw::house

namespace hw::house {

// The pet spots of a house and where a pet is created.
class PetHouseActionsContainer : public platform::Component {
  public:
    std::vector<house::BasePetAction*> petActions;
    platform::Transform* PetInitPoint = nullptr;

    // The action point of a spot drawn uniformly among all spots; nullptr when the house has none.
    platform::Transform* GetRandActionPoint() const;
    // A free spot drawn uniformly among the spots no pet uses; false (and nullptr) when none is free.
    bool TryGetActionForPet(house::BasePetAction*& petAction) const;
};

}  // namespace hw::house

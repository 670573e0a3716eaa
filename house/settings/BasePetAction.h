#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace hw::house {

// One pet spot of the house: where a pet goes and what it does there. The pets bring the behaviour.
class BasePetAction : public platform::Component {
  public:
    platform::Transform* actionPoint = nullptr;
    bool IsActionActive = false;

    platform::Transform* ActionPoint() const { return actionPoint; }
    // What the pet does once it arrived.
    virtual void Activate() {}
};

}  // namespace hw::house

#pragma once

#include <vector>

#include "house/InteractiveObject.h"
#include "platform/engine/Component.h"

namespace hw::house {

// Carried by every room-object template: a piece of furniture or decoration spawned at a room-object point.
class RoomObject : public platform::Component {
  public:
    // Empty for pure decoration.
    std::vector<InteractiveObject*> InteractiveObjects;
};

}  // namespace hw::house

#pragma once

#include <vector>

#include "house/customize/RoomObjectType.h"
#include "house/rooms/InteractiveObject.h"
#include "platform/engine/Component.h"

namespace hw::core {
class AppearTweenController;
}

namespace hw::house {

// One piece of furniture: the spots where people use it. Carried by the root of every room-object
// template, whether placed in a room template or spawned at a room-object point.
class RoomObject : public platform::Component {
  public:
    // Empty for pure decoration; entries may be empty.
    std::vector<InteractiveObject*> InteractiveObjects;
    RoomObjectType roomObjectType = RoomObjectType::None;
    // May be absent: the staggered appear animation of the piece's own parts, played with its room's waves.
    core::AppearTweenController* TweenController = nullptr;
};

}  // namespace hw::house

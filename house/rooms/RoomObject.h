#pragma once

#include <vector>

#include "house/customize/RoomObjectType.h"
#include "house/rooms/ISituationSpot.h"
#include "house/rooms/InteractiveObject.h"
#include "platform/engine/Component.h"

namespace hw::core {
class AppearTweenController;
}

namespace hw::house {

// One piece of furniture: the spots where people use it, where a situation can break it, and where two
// people can do something together. Carried by the root of every room-object template, whether placed
// in a room template or spawned at a room-object point.
class RoomObject : public platform::Component {
  public:
    // Empty for pure decoration; entries may be empty.
    std::vector<InteractiveObject*> InteractiveObjects;
    // Components as well (the daily life's situation spots); entries may be empty.
    std::vector<ISituationSpot*> SituationsInteractiveObjects;
    // The set-up of a person-to-person action at this piece (the daily life's); may be absent.
    platform::Component* SexInteractiveObjectSetup = nullptr;
    RoomObjectType roomObjectType = RoomObjectType::None;
    // May be absent: the staggered appear animation of the piece's own parts, played with its room's waves.
    core::AppearTweenController* TweenController = nullptr;
};

}  // namespace hw::house

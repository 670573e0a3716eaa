#pragma once

#include "house/customize/RoomObjectType.h"

namespace hw::house {

class RoomObject;

// Fills the interactive spots of a piece of furniture with what people do there, as its template is
// built: the people's folder knows the live actions, the house only the spots.
class IRoomObjectUsesBuilder {
  public:
    virtual ~IRoomObjectUsesBuilder() = default;
    virtual void BuildUses(RoomObject& piece, RoomObjectType type) = 0;
};

}  // namespace hw::house

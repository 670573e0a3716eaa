#pragma once

#include <memory>
#include <vector>

#include "house/RoomObjectPointData.h"
#include "platform/engine/Component.h"

namespace hw::house {

// One stage's object of an area; its room objects are spawned at its points rather than stored in it.
class AreaObject : public platform::Component {
  public:
    // Entries may be empty.
    std::vector<std::shared_ptr<RoomObjectPointData>> RoomObjectPoints;
};

}  // namespace hw::house

#pragma once

#include <vector>

#include "house/AreaObject.h"
#include "platform/engine/Component.h"

namespace hw::house {

// An area (room) template: its stages, each with its area objects.
class Area : public platform::Component {
  public:
    int StagesCount() const { return stagesCount; }
    // Every area object of every stage.
    const std::vector<AreaObject*>& UnpackedAreaObjects() const { return areaObjects; }

    int stagesCount = 0;
    std::vector<AreaObject*> areaObjects;
};

}  // namespace hw::house

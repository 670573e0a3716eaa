#pragma once

#include <vector>

#include "house/AreaProgress.h"
#include "house/AreasContainer.h"
#include "platform/engine/Component.h"

namespace hw::house {

// The areas of a house and their saved stages ("AreasController_{0}" per house).
class AreasController : public platform::Component {
  public:
    AreasContainer* areasContainer = nullptr;
    AreasContainer* AreasContainerOf() const { return areasContainer; }

    // One entry per buildable area with its saved stage (0 when nothing is saved, at most its last stage).
    static std::vector<AreaProgress> GetAreasProgress(int houseIndex,
                                                      const std::vector<BuildableArea>& buildableAreas);
};

}  // namespace hw::house

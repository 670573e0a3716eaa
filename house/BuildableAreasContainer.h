/*
 * Looks up buildable areas by house index and returns a copy of the list; a negative or too large
 * index gives an empty one.
 */
#pragma once

#include <vector>

#include "house/AreaProgress.h"

namespace hw::house {

// The buildable areas of each house.
class BuildableAreasContainer {
  public:
    std::vector<std::vector<BuildableArea>> houses;
    std::vector<BuildableArea> GetBuildableAreas(int houseIndex) const {
        if (houseIndex < 0 || houseIndex >= static_cast<int>(houses.size())) return {};
        return houses[static_cast<std::size_t>(houseIndex)];
    }
};

}  // namespace hw::house

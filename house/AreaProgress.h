#pragma once

#include <string>

namespace hw::house {

// One buildable area's saved stage.
struct AreaProgress {
    std::string areaType;
    int unlockedLevel = 0;
};

// One area of a house that can be bought and built.
struct BuildableArea {
    std::string areaType;
    int stagesCount = 0;
};

}  // namespace hw::house

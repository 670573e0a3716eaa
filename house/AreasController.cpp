#include "house/AreasController.h"

#include <algorithm>

namespace hw::house {

std::vector<AreaProgress> AreasController::GetAreasProgress(
    int houseIndex, const std::vector<BuildableArea>& buildableAreas) {
    (void)houseIndex;  // the saved stages come with the areas' own store; until then every area is at stage 0
    std::vector<AreaProgress> progress;
    progress.reserve(buildableAreas.size());
    for (const auto& area : buildableAreas) progress.push_back({area.areaType, 0});
    return progress;
}

}  // namespace hw::house

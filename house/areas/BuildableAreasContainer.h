#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/model/AreaType.h"
#include "platform/runtime/Json.h"

namespace hw::house {

// One buildable area of a house, known before the house exists.
struct BuildableAreaCachedData {
    std::string Name;  // authoring only
    core::AreaType AreaType = core::AreaType::None;
    std::int32_t Stages = 0;
};
HW_JSON_RECORD(BuildableAreaCachedData, Name, AreaType, Stages)

struct BuildableAreasInHouseCachedData {
    std::int32_t TotalStages = 0;                         // authoring only
    std::vector<BuildableAreaCachedData> BuildableAreas;  // in unlock order
};
HW_JSON_RECORD(BuildableAreasInHouseCachedData, TotalStages, BuildableAreas)

// The buildable areas of every house, position = house index (content/settings/BuildableAreasContainer.json),
// read by the furniture preload before the house template is built.
class BuildableAreasContainer {
  public:
    std::vector<BuildableAreasInHouseCachedData> housesCachedData;

    // The house's areas; empty for an index without an entry.
    const std::vector<BuildableAreaCachedData>& GetBuildableAreas(int houseIndex) const;

    // The asset, or nullptr (logged) when it is missing or malformed.
    static std::shared_ptr<BuildableAreasContainer> Load();
};
HW_JSON_RECORD(BuildableAreasContainer, housesCachedData)

}  // namespace hw::house

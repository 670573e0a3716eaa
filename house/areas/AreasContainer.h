#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/model/AreaType.h"
#include "house/areas/AreaGroup.h"
#include "platform/runtime/Json.h"

namespace hw::house {

// The area catalogue of one house: per room, its template, buy focus and completion event
// (content/settings/AreasContainer_N.json). Read-only at run time.
struct AreasContainer {
    std::vector<AreaGroup> areaGroups;

    // The first entry of that room, or nullptr.
    const AreaGroup* GetAreaGroup(core::AreaType areaType) const;
    // Every entry's room in list order, duplicates kept.
    std::vector<core::AreaType> GetAllAreaTypes() const;
    std::vector<AreaGroup> GetAllAreaGroups() const { return areaGroups; }
    const std::vector<AreaGroup>& AreaGroups() const { return areaGroups; }

    // The asset content/settings/NAME.json, read once per process; nullptr (logged) when it is missing
    // or malformed.
    static std::shared_ptr<AreasContainer> Load(std::string_view resourceName);
};
HW_JSON_RECORD(AreasContainer, areaGroups)

}  // namespace hw::house

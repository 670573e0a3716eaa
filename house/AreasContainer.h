#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "house/Area.h"
#include "platform/engine/Component.h"

namespace hw::house {

struct AreaGroup {
    std::string areaType;
    Area* newAreaPrefab = nullptr;
};

// The area groups of a house template, by area type.
class AreasContainer : public platform::Component {
  public:
    std::vector<AreaGroup> groups;
    const AreaGroup* GetAreaGroup(std::string_view areaType) const {
        for (const auto& g : groups)
            if (g.areaType == areaType) return &g;
        return nullptr;
    }
};

}  // namespace hw::house

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "house/FurnitureSkinData.h"

namespace hw::house {

struct SkinEntry {
    std::string skinGuid;
    std::shared_ptr<FurnitureSkinData> skinData;  // may be empty
};

// The skins offered for one model of a furnishable object.
struct ModelSkinsEntry {
    std::string attachModelGuid;
    std::vector<SkinEntry> skins;
};

struct SkinsContainerSO {
    std::vector<ModelSkinsEntry> Entries;
};

}  // namespace hw::house

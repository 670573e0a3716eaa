#pragma once

#include <memory>
#include <string>
#include <vector>

#include "house/customize/FurnitureSkinData.h"

namespace hw::house {

struct SkinEntry {
    std::string skinGuid;  // an authoring copy: lookups use the skin data's own SkinGuid
    std::shared_ptr<FurnitureSkinData> skinData;  // may be empty
};

// The skins of one model; their order is the model's skin order (a skin's position is its old index).
struct ModelSkinsEntry {
    std::string attachModelGuid;
    std::vector<SkinEntry> skins;
};

// The skins of a furniture object, grouped by model.
struct SkinsContainerSO {
    std::vector<ModelSkinsEntry> entries;
};

}  // namespace hw::house

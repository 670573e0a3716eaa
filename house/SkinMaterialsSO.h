#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Material.h"

namespace hw::house {

using MaterialArray = std::vector<std::shared_ptr<platform::Material>>;

struct SkinMaterialGroup {
    MaterialArray Materials;
};

// The materials of a skin, stored apart from the catalogue; group i dresses the model's i-th renderer.
struct SkinMaterialsSO {
    std::vector<SkinMaterialGroup> MaterialGroups;
};

}  // namespace hw::house

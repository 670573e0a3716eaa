#pragma once

#include <vector>

#include "house/customize/MaterialsGroup.h"

namespace hw::house {

// The materials of a skin stored apart from the catalogue and loaded on demand; group i dresses the
// model's i-th renderer (or the room's i-th wall part).
struct SkinMaterialsSO {
    std::vector<MaterialsGroup> MaterialGroups;
};

}  // namespace hw::house

#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Material.h"

namespace hw::house {

using MaterialArray = std::vector<std::shared_ptr<platform::Material>>;

// The materials of one renderer (or one room part of a room's walls), one per material slot in order.
struct MaterialsGroup {
    MaterialArray Materials;
};

}  // namespace hw::house

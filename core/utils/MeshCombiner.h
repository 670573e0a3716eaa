#pragma once

#include <vector>

#include "core/utils/DeviceTier.h"
#include "platform/engine/Component.h"

namespace hw::platform {
class MeshFilter;
}

namespace hw::core {

// Scenery meshes meant to be merged into one for drawing. Drawing is not ours to batch here, so
// combining, separating and enabling leave every mesh as it is; the authored set-up is kept.
class MeshCombiner : public platform::Component {
  public:
    // Authored.
    std::vector<platform::MeshFilter*> sourceMeshFilters;
    platform::MeshFilter* targetMeshFilter = nullptr;
    bool combineOnEnable = false;
    DeviceTier showIfDeviceTierGreater = DeviceTier::UltraLow;

    void CombineMeshes() {}
    void SeparateMeshes() {}
};

}  // namespace hw::core

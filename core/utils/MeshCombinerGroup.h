#pragma once

#include <vector>

#include "core/utils/MeshCombiner.h"
#include "platform/engine/Component.h"

namespace hw::core {

// The combiners of one area, asked together when the area is built and when an object of it unlocks.
class MeshCombinerGroup : public platform::Component {
  public:
    // Authored.
    std::vector<MeshCombiner*> MeshCombiners;

    void CombineMeshes() {
        for (MeshCombiner* combiner : MeshCombiners)
            if (combiner) combiner->CombineMeshes();
    }
    void SeparateMeshes() {
        for (MeshCombiner* combiner : MeshCombiners)
            if (combiner) combiner->SeparateMeshes();
    }
};

}  // namespace hw::core

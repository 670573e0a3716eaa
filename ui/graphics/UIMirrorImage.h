#pragma once

#include "platform/ui/MeshEffect.h"

namespace hw::ui {

// Shows the picture on one half of the element and its mirror image on the other.
class UIMirrorImage : public platform::MeshEffect {
  public:
    bool horizontal = true;
    // With both on, the vertical pass works on the horizontal pass's output, so only it shows.
    bool vertical = false;

    void ModifyMesh(platform::VertexHelper& vh) override;
};

}  // namespace hw::ui

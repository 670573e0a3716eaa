#pragma once

#include "platform/ui/MeshEffect.h"

namespace hw::ui {

// Gives every vertex the texture coordinate of its place in the element's rect (0..1 both ways).
class UIRectNormalizedUV : public platform::MeshEffect {
  public:
    void ModifyMesh(platform::VertexHelper& vh) override;
};

}  // namespace hw::ui

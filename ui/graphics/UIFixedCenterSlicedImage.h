#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/MeshEffect.h"
#include "platform/ui/SpriteGeometry.h"

namespace hw::ui {

// A nine-slice image whose centre keeps its texture size in the middle of the rect: the corners keep
// their border size and the edges stretch between the border and the centre.
class UIFixedCenterSlicedImage : public platform::Image, public platform::IMeshPopulator {
  public:
    // The sprite's geometry; without one the image is one quad over its rect.
    const platform::SpriteGeometry* spriteGeometry = nullptr;

    void OnPopulateMesh(platform::VertexHelper& vh) override;
};

}  // namespace hw::ui

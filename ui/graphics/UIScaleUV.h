#pragma once

#include "platform/ui/MeshEffect.h"
#include "platform/ui/SpriteGeometry.h"

namespace hw::ui {

// Grows an image by `scale` about its centre and shows as much more of the texture around its sprite, at
// the same texel size. Only on an image with a sprite.
class UIScaleUV : public platform::MeshEffect {
  public:
    float scale = 1.2f;
    platform::SpriteGeometry spriteGeometry;  // the image's sprite; its outer rectangle gives the UV centre

    void ModifyMesh(platform::VertexHelper& vh) override;
};

}  // namespace hw::ui

#pragma once

#include "platform/engine/Mesh.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/MeshEffect.h"
#include "platform/ui/SpriteGeometry.h"

namespace hw::ui {

// Draws a mesh asset stretched into the element's rect, its texture coordinates mapped into the sprite.
class UIMeshGraphic : public platform::Graphic, public platform::IMeshPopulator {
  public:
    const platform::SpriteGeometry* sprite = nullptr;
    const platform::Mesh* mesh = nullptr;

    // A mesh flat in x or y cannot be stretched into the rect and draws nothing.
    void OnPopulateMesh(platform::VertexHelper& vh) override;
};

}  // namespace hw::ui

#pragma once

#include "platform/engine/Component.h"

namespace hw::platform {

class Graphic;
class VertexHelper;

// A UI element that builds its own mesh.
class IMeshPopulator {
  public:
    virtual ~IMeshPopulator() = default;
    virtual void OnPopulateMesh(VertexHelper& vh) = 0;
};

// Reshapes the mesh of the UI element on its object after the element has built it.
class MeshEffect : public Component {
  public:
    virtual void ModifyMesh(VertexHelper& vh) = 0;

    // The element's mesh as drawn: its own (or one quad over its rect in its colour), then every enabled
    // effect on its object in component order.
    static void BuildMesh(Graphic& graphic, VertexHelper& vh);
};

}  // namespace hw::platform

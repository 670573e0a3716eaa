#pragma once

#include "platform/engine/Gradient.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/MeshEffect.h"

namespace hw::ui {

// A rect filled with a colour gradient along one axis: a pair of vertices at each colour key.
class UILinerGradient : public platform::Graphic, public platform::IMeshPopulator {
  public:
    platform::Gradient gradient;
    bool horizontal = false;

    void OnPopulateMesh(platform::VertexHelper& vh) override;
};

}  // namespace hw::ui

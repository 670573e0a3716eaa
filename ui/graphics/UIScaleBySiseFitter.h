#pragma once

#include "platform/ui/MeshEffect.h"

namespace hw::platform {
class RectTransform;
}

namespace hw::ui {

// Scales its element to fill the canvas along the canvas's longer side, whenever the mesh is rebuilt.
class UIScaleBySiseFitter : public platform::MeshEffect {
  public:
    platform::RectTransform* canvas = nullptr;
    platform::RectTransform* m_Rect = nullptr;  // its own rect, looked up on first use

    // An element or canvas without size is left as it is.
    void ModifyMesh(platform::VertexHelper& vh) override;
};

}  // namespace hw::ui

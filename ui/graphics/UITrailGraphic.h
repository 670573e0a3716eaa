#pragma once

#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Gradient.h"
#include "platform/engine/Math.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/MeshEffect.h"

namespace hw::platform {
class RectTransform;
}

namespace hw::ui {

// A ribbon behind a moving UI element: it narrows to nothing and runs through its gradient as its
// points age (on the unscaled clock).
class UITrailGraphic : public platform::Graphic, public platform::IMeshPopulator {
  public:
    struct TrailPoint {
        platform::Vector2 pos;
        float time = 0;
    };

    platform::RectTransform* target = nullptr;
    float width = 20;
    float lifetime = 0.25f;
    float minDistance = 2;
    platform::AnimationCurve widthCurve = platform::AnimationCurve::EaseInOut(0, 1, 1, 0);
    platform::Gradient gradient;
    platform::Vector2 localLastPos;
    platform::Vector2 localPos;
    std::vector<TrailPoint> points;

    void OnPopulateMesh(platform::VertexHelper& vh) override;
    // Set each frame the points change; whoever draws the element rebuilds its mesh then.
    bool IsMeshDirty() const { return meshDirty_; }
    void ClearMeshDirty() { meshDirty_ = false; }

  protected:
    void Update() override;

  private:
    float Now() const;

    bool meshDirty_ = false;
};

}  // namespace hw::ui

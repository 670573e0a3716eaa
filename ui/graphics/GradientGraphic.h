#pragma once

#include "platform/engine/Math.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/MeshEffect.h"
#include "platform/ui/SpriteGeometry.h"

namespace hw::ui {

// A rect coloured from its four corners (bilinear), as one quad, a smoother grid, or a nine-slice of its
// sprite. As a layout element it asks for its sprite's size.
class GradientGraphic : public platform::Graphic, public platform::IMeshPopulator {
  public:
    const platform::SpriteGeometry* sprite = nullptr;
    platform::Color topLeftColor = platform::Color::White();
    platform::Color topRightColor = platform::Color::White();
    platform::Color bottomLeftColor = platform::Color::White();
    platform::Color bottomRightColor = platform::Color::White();
    int gradientSmoothness = 1;
    bool useSlicedSprite = false;
    bool fillCenter = true;
    float pixelsPerUnitMultiplier = 1;
    float referencePixelsPerUnit = 100;  // the canvas's

    // (u, v) from the bottom-left corner, both 0..1.
    platform::Color ColorAt(float u, float v) const;
    float PixelsPerUnit() const;

    float minWidth() const { return 0; }
    float minHeight() const { return 0; }
    float flexibleWidth() const { return -1; }
    float flexibleHeight() const { return -1; }
    float preferredWidth() const;
    float preferredHeight() const;
    int layoutPriority() const { return 0; }

    void OnPopulateMesh(platform::VertexHelper& vh) override;
};

}  // namespace hw::ui

#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class RectTransform;
}

namespace hw::shop {

// Lays a section's cards out in rows from its container's top, in sibling order (inactive cards take no
// place), and makes the section as tall as its header and rows. Again at the end of every frame.
class ShopCardGrid : public platform::Component {
  public:
    // Authored.
    int columns = 3;
    platform::Vector2 cellSize{280, 340};
    platform::Vector2 spacing{40, 24};
    platform::RectTransform* section = nullptr;  // resized to header + rows + bottom padding
    float headerHeight = 90;
    float bottomPadding = 30;

    void Arrange();

  protected:
    void LateUpdate() override { Arrange(); }
};

}  // namespace hw::shop

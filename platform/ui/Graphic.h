#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {

class RectTransform;

// Something drawn on a canvas. With raycastTarget it also catches pointers over its rect (even when
// fully transparent, so an invisible full-screen blocker works).
class Graphic : public Component {
  public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on);
    RectTransform* rectTransform() const;

  private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace hw::platform

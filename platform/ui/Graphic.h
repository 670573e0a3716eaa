#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {

class Material;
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
    // The graphic's own material, made on first use (its main texture's offset and scale).
    Material& material();

  private:
    std::shared_ptr<Material> material_;
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace hw::platform

#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "platform/ui/Graphic.h"

namespace hw::platform {

// A sprite (by asset key) tinted by the colour; fillAmount is the shown fraction of a filled image.
class Image : public Graphic {
  public:
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string key) { sprite_ = std::move(key); }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }

  private:
    std::string sprite_;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

}  // namespace hw::platform

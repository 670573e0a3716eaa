#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {

// A scene light as state: its colour, intensity and shadow strength; a directional light shines along
// its transform's forward.
class Light : public Component {
  public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    float shadowStrength() const { return shadowStrength_; }
    void SetShadowStrength(float strength) { shadowStrength_ = strength; }

  private:
    Color color_{1, 1, 1, 1};
    float intensity_ = 1;
    float shadowStrength_ = 1;
};

}  // namespace hw::platform

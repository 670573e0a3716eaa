#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class ParticleSystem;
}

namespace hw::minigames::coloring {

// The particles a region gives off when its fill animation ends, shaped like the region.
class CompleteEffect final : public platform::Component {
  public:
    // Authored.
    platform::ParticleSystem* emitter = nullptr;

    // The emitter takes the shape sprite, the colour and the position; its first burst gives off area / 100
    // particles, at most 100 and at least 5.
    void Init(const std::string& shapeSprite, platform::Vector3 pos, platform::Color color, int area);
    int Area() const { return area_; }

  private:
    int area_ = 0;
};

}  // namespace hw::minigames::coloring

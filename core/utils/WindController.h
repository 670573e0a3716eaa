#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::core {

// The wind the scenery shaders sway with: a strength and a direction on the ground plane that drift
// smoothly with game time.
class WindController : public platform::Component {
  public:
    static constexpr const char* kWindProperty = "_Wind";

    // Authored.
    float maxStrength = 5;
    float changeSpeed = 0.5f;

    float seed = 0;
    float currentStrength = 0;
    platform::Vector3 currentDir;

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace hw::core

#pragma once

#include "core/utils/ABaseTween.h"
#include "platform/engine/Math.h"

namespace hw::core {

// Turns the target's local angles (degrees) between two settings; an overshooting curve overshoots.
class ATweenRotate : public ABaseTween {
  public:
    platform::Vector3 initEuler{0, 0, 0};
    platform::Vector3 endEuler{1, 1, 1};

    void Process(float progress) override;
};

}  // namespace hw::core

#pragma once

#include "core/utils/ABaseTween.h"
#include "platform/engine/Math.h"

namespace hw::core {

// Scales the target between two local scales; an overshooting curve overshoots.
class ATweenScale : public ABaseTween {
  public:
    platform::Vector3 initScale{0, 0, 0};
    platform::Vector3 endScale{1, 1, 1};

    void Process(float progress) override;
};

}  // namespace hw::core

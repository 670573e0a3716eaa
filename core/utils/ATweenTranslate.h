#pragma once

#include "core/utils/ABaseTween.h"
#include "platform/engine/Math.h"

namespace hw::core {

// Moves the target between two local positions; the eased progress is clamped, so it never overshoots.
class ATweenTranslate : public ABaseTween {
  public:
    platform::Vector3 initPosition{0, 0, 0};
    platform::Vector3 endPosition{0, 0, 0};

    void Process(float progress) override;
};

}  // namespace hw::core

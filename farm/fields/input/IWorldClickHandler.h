#pragma once

#include "platform/engine/Math.h"

namespace hw::platform {
class Camera;
}

namespace hw::farm {

// One kind of thing a tap on the farm's world can reach (a plot, the barn, the ground).
class IWorldClickHandler {
  public:
    virtual ~IWorldClickHandler() = default;
    // Taps are offered by descending priority until a handler takes one.
    virtual int Priority() const = 0;
    virtual bool TryHandleClick(platform::Camera& camera, const platform::Ray& ray) = 0;
};

}  // namespace hw::farm

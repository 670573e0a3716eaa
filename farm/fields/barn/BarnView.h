#pragma once

#include "platform/engine/Component.h"

namespace hw::platform {
class BoxCollider;
class Transform;
}  // namespace hw::platform

namespace hw::farm {

// The barn in the farm scene: what a tap hits, and the point its HUD widget hangs over.
class BarnView : public platform::Component {
  public:
    platform::BoxCollider* body = nullptr;
    platform::Transform* widgetPoint = nullptr;
};

}  // namespace hw::farm

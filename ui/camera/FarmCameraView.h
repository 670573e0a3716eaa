#pragma once

#include "platform/engine/Component.h"

namespace hw::platform {
class Collider;
}

namespace hw::ui {

// The farm scene's camera data, handed to the farm's camera scope.
class FarmCameraView : public platform::Component {
  public:
    // The collider whose world box bounds the farm camera; none leaves it unbounded.
    platform::Collider* CameraBoundsCollider() const { return cameraBoundsCollider_; }
    void SetCameraBoundsCollider(platform::Collider* collider) { cameraBoundsCollider_ = collider; }

  private:
    platform::Collider* cameraBoundsCollider_ = nullptr;
};

}  // namespace hw::ui

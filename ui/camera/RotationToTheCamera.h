#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"

namespace hw::platform {
class Camera;
}

namespace hw::ui {

// Keeps a world object (a label, a marker) turned towards the scene camera.
class RotationToTheCamera : public platform::Component {
  public:
    // Authored: Euler angles added after facing the camera.
    platform::Vector3 rotationOffset;

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    platform::WeakRef<platform::Camera> camera_;
};

}  // namespace hw::ui

#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace hw::platform {
class Transform;
}

namespace hw::ui {

// Keeps the world sounds' listener on the ground point at the centre of the view.
class GroundAudioListenerController : public platform::Component {
  public:
    // The scene camera's transform; taken from the main camera when the component wakes without one.
    void SetCameraTransform(platform::Transform* cameraTransform) { cameraTransform_ = cameraTransform; }

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    platform::WeakRef<platform::Transform> cameraTransform_;
};

}  // namespace hw::ui

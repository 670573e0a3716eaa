#include "ui/camera/RotationToTheCamera.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "ui/camera/CameraController.h"

namespace hw::ui {

void RotationToTheCamera::OnEnable() {
    ui::CameraController* controller = ui::CameraController::Instance();
    camera_ = controller ? controller->SceneCamera() : nullptr;
}

void RotationToTheCamera::Update() {
    platform::Camera* camera = camera_.Get();
    if (camera == nullptr) return;
    transform().LookAt(camera->transform().position());
    // Looking at the camera shows the object's back; the half turn shows its front.
    transform().SetRotation(transform().rotation() *
                            platform::Quaternion::Euler(rotationOffset + platform::Vector3{0, 180, 0}));
}

}  // namespace hw::ui

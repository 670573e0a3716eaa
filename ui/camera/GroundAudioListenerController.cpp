/*
 * Casts the camera's view ray onto the plane at height 0 and puts its own transform there in each
 * late update, doing nothing while no camera is known.
 */
#include "ui/camera/GroundAudioListenerController.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "ui/camera/CameraMath.h"

namespace hw::ui {

void GroundAudioListenerController::Awake() {
    if (!cameraTransform_.IsAlive()) {
        if (platform::Camera* camera = platform::Camera::main()) cameraTransform_ = &camera->transform();
    }
}

void GroundAudioListenerController::LateUpdate() {
    platform::Transform* camera = cameraTransform_.Get();
    if (!camera) return;
    const platform::Vector3 direction = SafeNormalize(camera->forward());
    // A level view never meets the ground; the listener stays where it was.
    if (std::fabs(direction.y) < 0.00001f) return;
    const platform::Vector3 origin = camera->position();
    // Solves origin.y + direction.y * t = 0: from height 10 with direction.y at -0.5, the point
    // lies 20 along the ray.
    transform().SetPosition(origin + direction * (origin.y / -direction.y));
}

}  // namespace hw::ui

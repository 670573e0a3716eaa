/*
 * Sets up the scene's camera root on construction, then in Initialize gives its free camera the
 * limits taken from the farm view's bounds collider. The order matters, as Setup is what
 * initialises the free camera that receives them.
 */
#include "ui/camera/CameraEntryPoint.h"

#include "platform/engine/Physics.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FarmCameraView.h"
#include "ui/camera/FreeCameraHandler.h"

namespace hw::ui {

CameraEntryPoint::CameraEntryPoint(std::shared_ptr<CameraController> cameraController,
                                   std::shared_ptr<ui::FarmCameraView> farmCameraView)
    : cameraController_(std::move(cameraController)), farmCameraView_(std::move(farmCameraView)) {
    if (cameraController_) cameraController_->Setup();
}

void CameraEntryPoint::Initialize() {
    if (!cameraController_ || !farmCameraView_) return;
    ui::FreeCameraHandler* freeCamera = cameraController_->FreeCameraHandler();
    if (!freeCamera) return;
    const platform::Collider* bounds = farmCameraView_->CameraBoundsCollider();
    // Without a collider the free camera still gets the call, with null bounds and a height of 0.
    float maxYBound = 0;
    if (bounds) {
        const platform::Bounds box = bounds->bounds();
        maxYBound = box.center.y + box.size().y;
    }
    freeCamera->SetCameraBounds(bounds, maxYBound);
}

}  // namespace hw::ui

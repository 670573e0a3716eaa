/*
 * Registers the camera controller, the view and the entry point that depends on both, so all three
 * are known to one container.
 */
#include "ui/camera/CameraModule.h"

#include "platform/runtime/ContainerBuilder.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/CameraEntryPoint.h"
#include "ui/camera/FarmCameraView.h"

namespace hw::ui {

void CameraModule::Configure(platform::ContainerBuilder& builder) {
    builder.RegisterComponent(cameraController_);
    builder.RegisterInstance(farmCameraView_);
    builder.RegisterEntryPoint<CameraEntryPoint>();
}

}  // namespace hw::ui

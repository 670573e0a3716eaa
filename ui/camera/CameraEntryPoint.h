#pragma once

#include <memory>

#include "platform/runtime/EntryPoints.h"
#include "platform/runtime/Inject.h"

namespace hw::ui {
class FarmCameraView;
}  // namespace hw::ui

namespace hw::ui {

class CameraController;

// Starts the farm's camera while its container is built, and bounds it once the build is done.
class CameraEntryPoint : public platform::IInitializable {
  public:
    using Inject = platform::Deps<CameraController, ui::FarmCameraView>;
    CameraEntryPoint(std::shared_ptr<CameraController> cameraController,
                     std::shared_ptr<ui::FarmCameraView> farmCameraView);

    void Initialize() override;

  private:
    std::shared_ptr<CameraController> cameraController_;
    std::shared_ptr<ui::FarmCameraView> farmCameraView_;
};

}  // namespace hw::ui

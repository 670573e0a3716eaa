/*
 * Carries the scene's controller and view to the container builder. The module keeps plain
 * pointers that it never deletes, and Configure reads them as they stand, so both setters have to
 * run before it.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/IScopeModule.h"

namespace hw::ui {
class FarmCameraView;
}  // namespace hw::ui

namespace hw::ui {

class CameraController;

// Wires the farm scene's camera into the farm's container.
class CameraModule : public platform::Component, public platform::IScopeModule {
  public:
    void SetCameraController(CameraController* controller) { cameraController_ = controller; }
    void SetFarmCameraView(ui::FarmCameraView* view) { farmCameraView_ = view; }

    void Configure(platform::ContainerBuilder& builder) override;

  private:
    CameraController* cameraController_ = nullptr;
    ui::FarmCameraView* farmCameraView_ = nullptr;
};

}  // namespace hw::ui

#pragma once

#include <array>

#include "platform/engine/Component.h"

#include "ui/camera/FreeCameraSettings.h"

namespace hw::debug {

class CameraSettingInput;

// Shows the free camera's tuning values and writes each edit straight into the settings the camera
// reads whenever it uses one, so pan, zoom, tilt and inertia change at once. Nothing is saved.
class FreeCameraSettingsTuner final : public platform::Component {
  public:
    // Authored.
    ui::FreeCameraSettings* settings = nullptr;
    CameraSettingInput* panSensitivity = nullptr;
    CameraSettingInput* panSmoothing = nullptr;
    CameraSettingInput* zoomSpeed = nullptr;
    CameraSettingInput* zoomSmoothing = nullptr;
    CameraSettingInput* minDistance = nullptr;
    CameraSettingInput* maxDistance = nullptr;
    CameraSettingInput* zoomElasticity = nullptr;   // optional
    CameraSettingInput* zoomReturnSpeed = nullptr;  // optional
    CameraSettingInput* inertiaMultiplier = nullptr;
    CameraSettingInput* inertiaDamping = nullptr;
    CameraSettingInput* boundsPadding = nullptr;
    CameraSettingInput* boundsElasticity = nullptr;
    CameraSettingInput* horizontalRotation = nullptr;
    CameraSettingInput* tiltAngleAtMaxZoom = nullptr;
    CameraSettingInput* tiltAngleAtMinZoom = nullptr;
    CameraSettingInput* tiltStartDistance = nullptr;
    CameraSettingInput* PanMultiplierX = nullptr;
    CameraSettingInput* PanMultiplierZ = nullptr;

    // Each input with the settings field it edits and its name, in the tuner's order.
    struct Binding {
        const char* name;
        CameraSettingInput* FreeCameraSettingsTuner::*input;
        float ui::FreeCameraSettings::*field;
    };
    static const std::array<Binding, 18>& Bindings();

  protected:
    // Bound as soon as it first shows, so that the first edit already reaches the camera.
    void Awake() override;
};

}  // namespace hw::debug

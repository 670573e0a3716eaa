#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/runtime/Inject.h"

namespace hw::platform {
class Camera;
}  // namespace hw::platform

namespace hw::ui {

class CameraEffects;
class FollowCameraHandler;
class FreeCameraHandler;
class TouchController;
struct TouchControllerSettings;

// The scene's camera root: the scene camera with its free camera, follow camera, screen effects and
// touch controller. One per scene, published as Instance when the scene's container injects it.
class CameraController : public platform::Component {
  public:
    // The root needs nothing of the container, only to learn that its scene's container took it.
    using Inject = platform::Deps<>;
    ~CameraController() override;

    static CameraController* Instance() { return instance_; }
    // The current scene's free camera on or off (a popup over the house holds it); nothing without one.
    static void SetFreeCameraActive(bool active);
    // The current scene's camera glides to show a point of the house, and the free camera takes over again.
    static void FocusOn(platform::Vector3 point);
    static void FocusOn(platform::Vector3 point, float seconds);
    void Construct() { instance_ = this; }

    // Scene references; without a settings asset Setup takes the game's TouchControllerSettings.
    void SetTouchControllerSettings(const TouchControllerSettings* settings) {
        touchControllerSettings_ = settings;
    }
    void SetSceneCamera(platform::Camera* camera) { sceneCamera_ = camera; }
    void SetFreeCameraHandler(ui::FreeCameraHandler* handler) { freeCameraHandler_ = handler; }
    void SetFollowCameraHandler(ui::FollowCameraHandler* handler) { followCameraHandler_ = handler; }
    void SetCameraEffects(ui::CameraEffects* effects) { cameraEffects_ = effects; }

    const TouchControllerSettings* GetTouchControllerSettings() const { return touchControllerSettings_; }
    platform::Camera* SceneCamera() const { return sceneCamera_; }
    ui::FreeCameraHandler* FreeCameraHandler() const { return freeCameraHandler_; }
    ui::FollowCameraHandler* FollowCameraHandler() const { return followCameraHandler_; }
    ui::CameraEffects* CameraEffects() const { return cameraEffects_; }
    ui::TouchController* TouchController() const { return touchController_.get(); }
    int DefaultLayerMask() const { return defaultLayerMask_; }

    // Once per scene: builds the touch controller, wires both camera handlers and starts the free camera.
    void Setup();
    // Opaque full-screen popups switch the world's "Default" layer off while they are shown.
    void ChangeSceneRenderActivity(bool isActive);

  protected:
    void OnDestroy() override;

  private:
    static inline CameraController* instance_ = nullptr;

    const TouchControllerSettings* touchControllerSettings_ = nullptr;
    platform::Camera* sceneCamera_ = nullptr;
    ui::FreeCameraHandler* freeCameraHandler_ = nullptr;
    ui::FollowCameraHandler* followCameraHandler_ = nullptr;
    ui::CameraEffects* cameraEffects_ = nullptr;
    std::shared_ptr<ui::TouchController> touchController_;
    int defaultLayerMask_ = 1;
};

}  // namespace hw::ui

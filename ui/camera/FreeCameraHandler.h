#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "ui/camera/FreeCameraSettingsByTier.h"
#include "ui/camera/PivotFreeCameraController.h"

namespace hw::platform {
class Camera;
class Collider;
}  // namespace hw::platform

namespace hw::ui {

class FollowCameraHandler;
class TouchController;

// Hosts the player's free camera in a scene: pumps the touch controller in the update and moves the
// camera in the late update, each only while switched on. Scripted moves stop it; callers re-activate it.
class FreeCameraHandler : public platform::Component {
  public:
    ~FreeCameraHandler() override;

    // Scene references.
    void SetFollowCameraHandler(FollowCameraHandler* handler) { followCameraHandler_ = handler; }
    FollowCameraHandler* GetFollowCameraHandler() const { return followCameraHandler_; }
    // The tier asset; without one, Initialize takes the game's FreeCameraSettingsByTier.
    void SetCameraSettingsByTier(const FreeCameraSettingsByTier* asset) { cameraSettingsByTier_ = asset; }

    void Initialize(platform::Camera& camera, std::shared_ptr<TouchController> touchController);
    void ActivateFreeCamera();
    void StopFreeCamera();
    // World taps work, the camera stays where it is.
    void ActivateTouchDetectionOnly();
    // While blocked, swipes do not pan (pinches still zoom); every change ends the current gesture.
    void SetCollectDragPanBlocked(bool blocked);
    // maxYBound is accepted for the callers' sake: the distance cap already limits the height.
    void SetCameraBounds(const platform::Collider* boundsCollider, float maxYBound);
    float GetTiltAngleForDistance(float distance) const;
    // The tier's settings; null before Initialize when no asset is assigned.
    const FreeCameraSettings* CameraSettings() const;

    bool IsInputEnabled() const { return enabledInput_; }
    bool IsTouchEnabled() const { return enabledTouch_; }
    PivotFreeCameraController* Controller() const { return controller_.get(); }

  protected:
    void Update() override;
    void LateUpdate() override;

  private:
    void Unsubscribe();

    FollowCameraHandler* followCameraHandler_ = nullptr;
    const FreeCameraSettingsByTier* cameraSettingsByTier_ = nullptr;
    std::unique_ptr<PivotFreeCameraController> controller_;
    std::shared_ptr<TouchController> touchController_;
    bool enabledInput_ = false;
    bool enabledTouch_ = false;
    bool blockPanForCollectDrag_ = false;
    platform::EngineEvent<bool>::Id swipeListener_ = 0;
    platform::EngineEvent<>::Id noClickListener_ = 0;
};

}  // namespace hw::ui

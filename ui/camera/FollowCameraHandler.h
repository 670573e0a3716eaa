#pragma once

#include <array>
#include <functional>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Ease.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"

namespace hw::platform {
class Camera;
class Transform;
}  // namespace hw::platform

namespace hw::ui {

class FreeCameraHandler;
struct FreeCameraSettings;

// Every scripted camera move: follow a moving target, glide to a point, fit a ground area into view,
// or tween to a fixed pose. Each move first stops the free camera and the running move; the caller
// re-activates the free camera when it is done.
class FollowCameraHandler : public platform::Component {
  public:
    static constexpr float MAX_DELTA_TIME = 1.0f / 60.0f;
    using Callback = std::function<void()>;

    // Scene values.
    void SetFreeCameraHandler(FreeCameraHandler* handler) { freeCameraHandler_ = handler; }
    void SetFollowSpeed(float speed) { followSpeed_ = speed; }
    float FollowSpeed() const { return followSpeed_; }
    void SetSwitchFollowDuration(float seconds) { switchFollowDuration_ = seconds; }
    const platform::Vector3& FollowOffset() const { return followOffset_; }
    float SwitchFollowDuration() const { return switchFollowDuration_; }
    void SetupFollowOffset(platform::Vector3 offset) { followOffset_ = offset; }

    void Initialize(platform::Camera& camera);
    bool HasValidSceneCamera() const { return sceneCamera_.IsAlive(); }

    // Keeps a moving target in view until stopped.
    void FollowTarget(platform::Transform& target, bool setImmediately, float zoom = 0,
                      platform::Vector2 additionOffset = {});
    // Glides once to a point.
    void FollowTarget(platform::Vector3 position, bool useOffset, float duration, Callback callback = {},
                      float zoom = 0, platform::Vector2 additionOffset = {});
    // Glides to the nearest view that shows the whole ground rectangle.
    void FollowTargetArea(platform::Vector3 boundsCornerA, platform::Vector3 boundsCornerB, bool useOffset,
                          float duration, Callback callback = {}, float padding = 0,
                          platform::Vector2 additionOffset = {},
                          std::optional<platform::Vector3> customFollowOffset = std::nullopt);
    // Tweens position and orientation together.
    void FollowTarget(platform::Vector3 position, platform::Vector3 direction, float duration,
                      Callback callback, bool restRotation, platform::Ease ease);
    void StopFollow();

    platform::EngineEvent<>& OnInterruptCamera() { return onInterruptCamera_; }
    bool IsFollowing() const { return following_; }

  protected:
    void OnDestroy() override;

  private:
    const FreeCameraSettings* TierSettings() const;
    // Common start of every move; false when there is no camera to move.
    bool BeginMove();
    platform::Vector3 OffsetWithZoom(float zoom) const;
    platform::Vector3 TurnedOffset(platform::Vector2 additionOffset) const;
    void ApplyTiltFromDistance(platform::Vector3 p);
    void GlideTo(platform::Vector3 destination, float duration, Callback callback);
    bool TryViewportContainsGroundCorners(platform::Vector3 candidate,
                                          const std::array<platform::Vector3, 4>& corners, float margin);
    float ComputeZoomToFitBoundsOnGround(platform::Vector3 centre, platform::Vector3 offset,
                                         platform::Vector3 turned,
                                         const std::array<platform::Vector3, 4>& corners);
    float ComputeZoomToFitBoundsUseForward(platform::Vector3 centre, platform::Vector3 turned,
                                           const std::array<platform::Vector3, 4>& corners);

    FreeCameraHandler* freeCameraHandler_ = nullptr;
    platform::Vector3 followOffset_;
    float followSpeed_ = 0;
    float switchFollowDuration_ = 1;
    platform::Disposable followCameraDisposable_;
    bool following_ = false;
    platform::WeakRef<platform::Camera> sceneCamera_;
    float speed_ = 0;
    platform::EngineEvent<> onInterruptCamera_;
};

}  // namespace hw::ui

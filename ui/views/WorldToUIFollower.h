#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Inject.h"

namespace hw::platform {
class RectTransform;
}

namespace hw::ui {
class CameraController;
class IWorldPositionFollower;
}  // namespace hw::ui

namespace hw::ui {

class PeopleScreenPositionFollower;

// The scene's layer of interface over the world: the roots that world-anchored views hang under, and the
// pointer over the selected person. One per scene, registered with the scene's container. It moves the
// views that follow scene points once a frame, after every update.
class WorldToUIFollower : public platform::Component {
  public:
    using Inject = platform::Deps<CameraController>;
    ~WorldToUIFollower() override;

    // Set when the scene's container injects it; nothing before, and nothing once it is gone.
    static WorldToUIFollower* Instance() { return instance_; }
    void Construct(std::shared_ptr<CameraController> cameraController);

    // Places the view over the scene point, in the rectangle of viewParentRoot; (0, 0) without a camera.
    void RefreshViewPosition(platform::RectTransform& viewRectTransform,
                             platform::Vector3 scenePosition) const;
    void RefreshViewScale(platform::RectTransform& viewRectTransform, platform::Vector3 targetPos) const;
    // 1 with the camera up to 7 units above the point, falling to 0 at 15 units or more.
    float GetDistanceScaleMultiplier(platform::Vector3 targetWorldPos) const;
    // 0 with the camera 7 units from the point or closer, 1 at 15 units or farther.
    float GetCameraZoomOut01(platform::Vector3 targetWorldPos) const;

    // A follower already in the list is ignored; a new one is moved under viewRoot.
    void AddFollowObject(IWorldPositionFollower& follower, bool worldPositionStays);
    void RemoveFollowObject(const IWorldPositionFollower& follower);
    std::size_t FollowerCount() const { return followers_.size(); }

    // Authored.
    platform::RectTransform* viewParentRoot = nullptr;  // maps the camera's viewport
    platform::RectTransform* viewRoot = nullptr;        // where following views are placed
    PeopleScreenPositionFollower* peopleScreenPositionFollower = nullptr;

  protected:
    void LateUpdate() override;

  private:
    static constexpr float MinDistSq = 49.0f;
    static constexpr float DistRangeSq = 176.0f;

    struct Follower {
        IWorldPositionFollower* follower;
        platform::WeakRef<platform::RectTransform> rect;  // the follower's own: gone, the follower is too
    };

    static inline WorldToUIFollower* instance_ = nullptr;
    platform::WeakRef<CameraController> cameraController_;
    std::vector<Follower> followers_;
};

}  // namespace hw::ui

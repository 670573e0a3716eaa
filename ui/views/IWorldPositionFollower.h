#pragma once

#include "platform/engine/WeakRef.h"

namespace hw::platform {
class RectTransform;
class Transform;
}  // namespace hw::platform

namespace hw::ui {

// A view that hangs over a point of the scene and is moved there once a frame by the WorldToUIFollower.
// The rect is the view's own: the follower is dropped once that rect is destroyed.
class IWorldPositionFollower {
  public:
    virtual ~IWorldPositionFollower() = default;
    virtual platform::RectTransform* RectTransform() const = 0;
    virtual platform::WeakRef<platform::Transform> FollowPoint() const = 0;
};

// A follower that also shrinks with the camera's height over it (the farm's plot views).
class IWorldPositionFollowerWithDistanceScale : public IWorldPositionFollower {
  public:
    virtual void ApplyFarmPlotDistanceScale(float distanceScaleMultiplier, float zoomOut01) = 0;
};

}  // namespace hw::ui

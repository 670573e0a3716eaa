#pragma once

#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"
#include "ui/views/BaseView.h"
#include "ui/views/IWorldPositionFollower.h"

namespace hw::platform {
class RectTransform;
}  // namespace hw::platform

namespace hw::farm {

// A farm view that hangs over a point of the farm (a plot, the barn): its own rect and the point it
// follows, which may be destroyed before it.
template <class Follower = ui::IWorldPositionFollower>
class FollowingView : public ui::BaseView, public Follower {
  public:
    // Authored.
    platform::RectTransform* root = nullptr;

    platform::RectTransform* RectTransform() const override { return root; }
    platform::WeakRef<platform::Transform> FollowPoint() const override { return followPoint_; }
    void SetFollowPoint(platform::Transform* point) {
        followPoint_ = platform::WeakRef<platform::Transform>(point);
    }

  private:
    platform::WeakRef<platform::Transform> followPoint_;
};

}  // namespace hw::farm

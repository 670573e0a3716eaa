#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace hw::platform {
class Transform;
}

namespace hw::core {

// Runs an action every frame while a followed object is closer than a distance to this one.
class DistanceTrigger : public platform::Component {
  public:
    using Action = std::function<void()>;

    // A new target replaces the old one; a null target stops the trigger.
    void FollowObject(platform::Transform* target, float distance, Action action);

    platform::Transform* Target() const { return target_.Get(); }

  protected:
    void Update() override;

  private:
    float distance_ = 0;
    platform::WeakRef<platform::Transform> target_;
    // Shared so the action may replace itself (a new FollowObject) while it runs.
    std::shared_ptr<Action> action_;
};

}  // namespace hw::core

/*
 * FollowObject stores the target, distance and action; Update polls them each frame and does
 * nothing without a target.
 */
#include "core/utils/DistanceTrigger.h"

#include "platform/engine/Transform.h"

namespace hw::core {

void DistanceTrigger::FollowObject(platform::Transform* target, float distance, Action action) {
    target_ = target;
    distance_ = distance;
    action_ = action ? std::make_shared<Action>(std::move(action)) : nullptr;
}

void DistanceTrigger::Update() {
    platform::Transform* target = target_.Get();
    if (!target) return;
    // At exactly the set distance nothing runs, so a distance of 0 never triggers.
    if (platform::Vector3::Distance(target->position(), transform().position()) >= distance_) return;
    if (auto action = action_) (*action)();
}

}  // namespace hw::core

#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class Animator;
class Transform;
}  // namespace hw::platform

namespace hw::core {
class DistanceTrigger;
}  // namespace hw::core

namespace hw::ui {

// The marker on the spot the player sent someone to, and the wait until they get there.
class MovePointFeedbackView : public platform::Component {
  public:
    static constexpr const char* kAvailableTrigger = "Available";
    static constexpr const char* kNotAvailableTrigger = "NotAvailable";

    // Authored.
    platform::Animator* movementTarget = nullptr;  // the marker
    core::DistanceTrigger* distanceTrigger = nullptr;

    void Show(platform::Vector3 position, bool isAvailable);
    void Hide();
    bool IsVisible() const;
    // onReached runs once target is within distance of the trigger (at once without trigger or target).
    void FollowUntilReached(platform::Transform* target, float distance, std::function<void()> onReached);
};

}  // namespace hw::ui

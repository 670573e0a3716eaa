#pragma once

#include <functional>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"

namespace hw::ui {

// Flies one existing UI object to a target along an eased arc, trailing particles, and punches the
// target on arrival. The object ends up a child of this component.
class UIMoveToTarget : public platform::Component {
  public:
    // Scene values.
    float duration = 0.5f;
    platform::Vector3 offsetTarget;  // in this component's local space
    platform::Vector3 finishScale{1, 1, 1};
    platform::Vector3 movementOffset;  // sideways, weighted by movementOffsetCurve
    platform::AnimationCurve movementOffsetCurve;
    platform::ParticleSystem* particles = nullptr;  // the trail; may be absent
    platform::Vector3 targetPunch{0.1f, 0.1f, 0.1f};

    // `canvasGroup` may be null; when given the object fades out over the flight.
    void MoveTo(platform::Transform* objectToMove, platform::Transform* target,
                std::function<void()> callback, platform::CanvasGroup* canvasGroup = nullptr);
};

}  // namespace hw::ui

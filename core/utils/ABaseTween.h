#pragma once

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"

namespace hw::platform {
class Transform;
}

namespace hw::core {

// One simple tween that a progress value drives (see ATweenController).
class ABaseTween : public platform::Component {
  public:
    ~ABaseTween() override = default;

    // Authored.
    platform::Transform* target = nullptr;
    platform::AnimationCurve curve = platform::AnimationCurve::Linear(0, 0, 1, 1);

    platform::Transform* Target() const { return target; }
    void SetCurve(platform::AnimationCurve newCurve) { curve = std::move(newCurve); }
    // Shows the tween at progress 0..1, eased by the curve.
    virtual void Process(float progress) = 0;

  protected:
    ABaseTween() = default;
};

}  // namespace hw::core
